// SPDX-License-Identifier: MIT
#include "arith/units.h"

#include <array>

#include "arith/checked_steps.h"

namespace arith {
namespace {

// Each factor by the bits of the extended value nearest to it, exactly as
// ParseDecimal rounds these short decimals (the tests compare them with
// the x87's own rounding of the decimal texts).
constexpr auto kUnits = std::to_array<Unit>({
    {"mm", UnitKind::Diameter, ext::FromBits(0x3fff, 0x8000000000000000), 2},
    {"cm", UnitKind::Diameter, ext::FromBits(0x4002, 0xa000000000000000), 3},
    {"m", UnitKind::Diameter, ext::FromBits(0x4008, 0xfa00000000000000), 5},
    {"in", UnitKind::Diameter, ext::FromBits(0x4003, 0xcb33333333333333), 4},
    {"um", UnitKind::Thickness, ext::FromBits(0x3fff, 0x8000000000000000), 2},
    {"μm", UnitKind::Thickness, ext::FromBits(0x3fff, 0x8000000000000000), 2},  // the Greek mu, U+03BC
    {"µm", UnitKind::Thickness, ext::FromBits(0x3fff, 0x8000000000000000), 2},  // the micro sign, U+00B5
    {"mm", UnitKind::Thickness, ext::FromBits(0x4008, 0xfa00000000000000), 5},
    {"mil", UnitKind::Thickness, ext::FromBits(0x4003, 0xcb33333333333333), 4},
    {"ga", UnitKind::Thickness, ext::FromBits(0x3ffd, 0x820c49ba5e353f7d), 2},
    {"m", UnitKind::Length, ext::FromBits(0x3fff, 0x8000000000000000), 2},
    {"km", UnitKind::Length, ext::FromBits(0x4008, 0xfa00000000000000), 5},
    {"ft", UnitKind::Length, ext::FromBits(0x3ffd, 0x9c0ebedfa43fe5c9), 2},
    {"yd", UnitKind::Length, ext::FromBits(0x3ffe, 0xea161e4f765fd8ae), 2},
    {"mm", UnitKind::Width, ext::FromBits(0x3fff, 0x8000000000000000), 2},
    {"cm", UnitKind::Width, ext::FromBits(0x4002, 0xa000000000000000), 3},
    {"m", UnitKind::Width, ext::FromBits(0x4008, 0xfa00000000000000), 5},
    {"km", UnitKind::Width, ext::FromBits(0x4012, 0xf424000000000000), 8},
    {"in", UnitKind::Width, ext::FromBits(0x4003, 0xcb33333333333333), 4},
    {"ft", UnitKind::Width, ext::FromBits(0x4007, 0x9866666666666666), 5},
    {"yd", UnitKind::Width, ext::FromBits(0x4008, 0xe49999999999999a), 5},
    {"g/cm3", UnitKind::Density, ext::FromBits(0x3fff, 0x8000000000000000), 3},
    {"kg/m3", UnitKind::Density, ext::FromBits(0x3ff5, 0x83126e978d4fdf3b), 0},
    {"m/min", UnitKind::Speed, ext::FromBits(0x3fff, 0x8000000000000000), 2},
    {"ft/min", UnitKind::Speed, ext::FromBits(0x3ffd, 0x9c0ebedfa43fe5c9), 2},
    {"kg", UnitKind::Weight, ext::FromBits(0x3fff, 0x8000000000000000), 3},
    {"g", UnitKind::Weight, ext::FromBits(0x3ff5, 0x83126e978d4fdf3b), 0},
    {"t", UnitKind::Weight, ext::FromBits(0x4008, 0xfa00000000000000), 6},
    {"lb", UnitKind::Weight, ext::FromBits(0x3ffd, 0xe83d4255baf284c2), 4},  // the international pound
});

}  // namespace

// The span views a constexpr table with static storage, so it, and pointers to its units, stay
// valid for the whole run and need no freeing.
std::span<const Unit> Units() { return kUnits; }

// Scans the table in order. The name alone does not decide: "mm" has factor 1 as a diameter or
// width but 1000 as a thickness, so the kind must match too.
const Unit* FindUnit(UnitKind kind, std::string_view name) {
  for (const Unit& unit : kUnits) {
    // Names compare byte for byte, which is why the two mu spellings have their own rows beside
    // "um".
    if (unit.kind == kind && unit.name == name) return &unit;
  }
  return nullptr;
}

// Rests on the table's order: each kind's factor 1 row must stay ahead of its others. With "km"
// moved above "m" among the lengths, the base would become the kilometre while the factors still
// counted metres.
const Unit& BaseUnit(UnitKind kind) {
  for (const Unit& unit : kUnits) {
    if (unit.kind == kind) return unit;
  }
  return kUnits[0];  // not reached: every kind has units
}

Extended ToBaseUnit(Extended x, const Unit& unit) {
  // The status flags are sticky; one left by earlier work would be taken for a fault of this
  // multiplication.
  ClearFaultFlags();
  // For example, 2 in gives 2 × 25.4 = 50.8 mm.
  return Checked::Mul(x, unit.factor);
}

// Divides by the factor rather than multiplying by a reciprocal, which would round twice: 508 mm ÷
// 25.4 gives 20 in. The quotient is not rounded to the unit's decimals here.
Extended FromBaseUnit(Extended x, const Unit& unit) {
  ClearFaultFlags();
  return Checked::Div(x, unit.factor);
}

}  // namespace arith
