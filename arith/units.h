// SPDX-License-Identifier: MIT
// Units in which rollcalc takes and shows values, and the conversions to and
// from the base unit of each kind (the calculator's own units: mm, um, m).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "arith/extended.h"

namespace arith {

enum class UnitKind {
  Diameter,   // base mm
  Thickness,  // base um
  Length,     // base m
  Width,      // base mm
  Density,    // base g/cm3
  Speed,      // base m/min
  Weight,     // base kg
};

struct Unit {
  std::string_view name;
  UnitKind kind;
  // The base units in one of this unit: the extended value nearest to the
  // exact factor (1, 10, 1000, 1000000 exact; 25.4, 0.254, 0.3048, 0.9144,
  // 304.8, 914.4, 0.001, 0.45359237 rounded once).
  Extended factor;
  // Decimals a value shown in this unit is rounded to: one unit of the last
  // place is no coarser than a hundredth of the base unit.
  int decimals;
};

// Every unit; the first of each kind is its base unit.
std::span<const Unit> Units();

// The unit of `kind` called `name` (case as listed, "μm" and "um" both), or
// nullptr.
const Unit* FindUnit(UnitKind kind, std::string_view name);

// The base unit of `kind`.
const Unit& BaseUnit(UnitKind kind);

// x in the base unit: one rounded extended multiplication x × factor.
// Raises EOverflow when the product is beyond the extended range.
Extended ToBaseUnit(Extended x, const Unit& unit);

// x (in the base unit) in `unit`: one rounded extended division x ÷ factor.
Extended FromBaseUnit(Extended x, const Unit& unit);

}  // namespace arith
