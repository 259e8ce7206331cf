// SPDX-License-Identifier: MIT
#include "arith/units.h"

#include <array>

#include "arith/checked_steps.h"

namespace arith {
namespace {

// The literals are rounded to the nearest extended value by the compiler,
// exactly as ParseDecimal rounds these short decimals.
constexpr std::array<Unit, 29> kUnits{{
    {"mm", UnitKind::Diameter, 1.0L, 2},
    {"cm", UnitKind::Diameter, 10.0L, 3},
    {"m", UnitKind::Diameter, 1000.0L, 5},
    {"in", UnitKind::Diameter, 25.4L, 4},
    {"um", UnitKind::Thickness, 1.0L, 2},
    {"μm", UnitKind::Thickness, 1.0L, 2},  // the Greek mu, U+03BC
    {"µm", UnitKind::Thickness, 1.0L, 2},  // the micro sign of the keyboards, U+00B5
    {"mm", UnitKind::Thickness, 1000.0L, 5},
    {"mil", UnitKind::Thickness, 25.4L, 4},
    {"ga", UnitKind::Thickness, 0.254L, 2},
    {"m", UnitKind::Length, 1.0L, 2},
    {"km", UnitKind::Length, 1000.0L, 5},
    {"ft", UnitKind::Length, 0.3048L, 2},
    {"yd", UnitKind::Length, 0.9144L, 2},
    {"mm", UnitKind::Width, 1.0L, 2},
    {"cm", UnitKind::Width, 10.0L, 3},
    {"m", UnitKind::Width, 1000.0L, 5},
    {"km", UnitKind::Width, 1000000.0L, 8},
    {"in", UnitKind::Width, 25.4L, 4},
    {"ft", UnitKind::Width, 304.8L, 5},
    {"yd", UnitKind::Width, 914.4L, 5},
    {"g/cm3", UnitKind::Density, 1.0L, 3},
    {"kg/m3", UnitKind::Density, 0.001L, 0},
    {"m/min", UnitKind::Speed, 1.0L, 2},
    {"ft/min", UnitKind::Speed, 0.3048L, 2},
    {"kg", UnitKind::Weight, 1.0L, 3},
    {"g", UnitKind::Weight, 0.001L, 0},
    {"t", UnitKind::Weight, 1000.0L, 6},
    {"lb", UnitKind::Weight, 0.45359237L, 4},  // the international pound
}};

}  // namespace

std::span<const Unit> Units() { return kUnits; }

const Unit* FindUnit(UnitKind kind, std::string_view name) {
  for (const Unit& unit : kUnits) {
    if (unit.kind == kind && unit.name == name) return &unit;
  }
  return nullptr;
}

const Unit& BaseUnit(UnitKind kind) {
  for (const Unit& unit : kUnits) {
    if (unit.kind == kind) return unit;
  }
  return kUnits[0];  // not reached: every kind has units
}

long double ToBaseUnit(long double x, const Unit& unit) {
  ClearFaultFlags();
  return Checked::Mul(x, unit.factor);
}

long double FromBaseUnit(long double x, const Unit& unit) {
  ClearFaultFlags();
  return Checked::Div(x, unit.factor);
}

}  // namespace arith
