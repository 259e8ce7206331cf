// SPDX-License-Identifier: MIT
#include "arith/units.h"

#include <gtest/gtest.h>

#include <string>

#include "arith/decimal_text.h"
#include "arith/failures.h"

namespace arith {
namespace {

struct UnitCase {
  UnitKind kind;
  const char* name;
  const char* factor;    // the exact factor to the base unit, as a decimal
  const char* in_unit;   // a value in the unit ...
  const char* in_base;   // ... and the same value in the base unit
};

// Every unit once. The values are exact decimals, so the 15 digits of the
// one rounded product (and quotient) show the exact value.
constexpr UnitCase kUnitCases[] = {
    {UnitKind::Diameter, "mm", "1", "76", "76"},
    {UnitKind::Diameter, "cm", "10", "7.6", "76"},
    {UnitKind::Diameter, "m", "1000", "0.31823", "318.23"},
    {UnitKind::Diameter, "in", "25.4", "3", "76.2"},           // 3 × 25.4
    {UnitKind::Thickness, "um", "1", "25", "25"},
    {UnitKind::Thickness, "μm", "1", "25", "25"},  // the Greek mu
    {UnitKind::Thickness, "µm", "1", "25", "25"},  // the micro sign
    {UnitKind::Thickness, "mm", "1000", "0.025", "25"},
    {UnitKind::Thickness, "mil", "25.4", "0.5", "12.7"},       // half a mil
    {UnitKind::Thickness, "ga", "0.254", "100", "25.4"},       // 100 ga = 1 mil
    {UnitKind::Length, "m", "1", "3000", "3000"},
    {UnitKind::Length, "km", "1000", "3.00004", "3000.04"},
    {UnitKind::Length, "ft", "0.3048", "10000", "3048"},
    {UnitKind::Length, "yd", "0.9144", "1000", "914.4"},
    {UnitKind::Width, "mm", "1", "1000", "1000"},
    {UnitKind::Width, "cm", "10", "100", "1000"},
    {UnitKind::Width, "m", "1000", "1.25", "1250"},
    {UnitKind::Width, "km", "1000000", "0.001", "1000"},
    {UnitKind::Width, "in", "25.4", "40", "1016"},
    {UnitKind::Width, "ft", "304.8", "2.5", "762"},
    {UnitKind::Width, "yd", "914.4", "0.5", "457.2"},
    {UnitKind::Density, "g/cm3", "1", "1.39", "1.39"},
    {UnitKind::Density, "kg/m3", "0.001", "1390", "1.39"},
    {UnitKind::Speed, "m/min", "1", "300", "300"},
    {UnitKind::Speed, "ft/min", "0.3048", "1000", "304.8"},
    {UnitKind::Weight, "kg", "1", "23.4", "23.4"},
    {UnitKind::Weight, "g", "0.001", "1200", "1.2"},
    {UnitKind::Weight, "t", "1000", "0.1043", "104.3"},
    {UnitKind::Weight, "lb", "0.45359237", "100", "45.359237"},  // 100 pounds
};

TEST(Units, EveryUnitIsInTheTable) {
  EXPECT_EQ(Units().size(), std::size(kUnitCases));
  for (const Unit& unit : Units()) {
    bool found = false;
    for (const UnitCase& c : kUnitCases) found |= c.kind == unit.kind && c.name == unit.name;
    EXPECT_TRUE(found) << unit.name;
  }
}

TEST(Units, FactorIsTheNearestExtendedValue) {
  for (const UnitCase& c : kUnitCases) {
    SCOPED_TRACE(c.name);
    const Unit* unit = FindUnit(c.kind, c.name);
    ASSERT_NE(unit, nullptr);
    // ParseDecimal gives the nearest extended value of so short a decimal.
    EXPECT_EQ(unit->factor, ParseDecimal(c.factor, '.'));
    EXPECT_EQ(ToBaseUnit(1, *unit), unit->factor);
    EXPECT_EQ(FromBaseUnit(unit->factor, *unit), 1.0L);
  }
}

TEST(Units, ConvertBothWaysByOneRoundedStep) {
  for (const UnitCase& c : kUnitCases) {
    SCOPED_TRACE(c.name);
    const Unit& unit = *FindUnit(c.kind, c.name);
    const long double x = ParseDecimal(c.in_unit, '.');
    const long double base = ToBaseUnit(x, unit);
    EXPECT_EQ(base, x * unit.factor);  // one extended multiplication
    EXPECT_EQ(FormatDecimal(base, '.'), c.in_base);
    const long double back = FromBaseUnit(ParseDecimal(c.in_base, '.'), unit);
    EXPECT_EQ(back, ParseDecimal(c.in_base, '.') / unit.factor);
    EXPECT_EQ(FormatDecimal(back, '.'), c.in_unit);
  }
}

// Shown in a unit, the last decimal place is no coarser than a hundredth of
// the base unit, the resolution of the solver's results; for the four
// quantities, which --unit shows, one decimal fewer would be coarser.
TEST(Units, DecimalsKeepTheBaseHundredth) {
  for (const Unit& unit : Units()) {
    SCOPED_TRACE(unit.name);
    long double place = unit.factor;
    for (int i = 0; i < unit.decimals; ++i) place /= 10;
    EXPECT_LE(place, 0.01L * 1.001L);
    const bool shown = unit.kind == UnitKind::Diameter || unit.kind == UnitKind::Thickness ||
                       unit.kind == UnitKind::Length;
    if (shown) {
      EXPECT_GT(place * 10, 0.01L * 1.001L) << "one decimal fewer would do";
    }
  }
}

TEST(Units, NamesAndBaseUnits) {
  EXPECT_EQ(FindUnit(UnitKind::Thickness, "mm")->factor, 1000.0L);
  EXPECT_EQ(FindUnit(UnitKind::Diameter, "mm")->factor, 1.0L);
  EXPECT_EQ(FindUnit(UnitKind::Diameter, "mil"), nullptr);
  EXPECT_EQ(FindUnit(UnitKind::Length, "M"), nullptr);
  EXPECT_EQ(FindUnit(UnitKind::Length, ""), nullptr);
  EXPECT_EQ(BaseUnit(UnitKind::Diameter).name, "mm");
  EXPECT_EQ(BaseUnit(UnitKind::Thickness).name, "um");
  EXPECT_EQ(BaseUnit(UnitKind::Length).name, "m");
  EXPECT_EQ(BaseUnit(UnitKind::Width).name, "mm");
  EXPECT_EQ(BaseUnit(UnitKind::Density).name, "g/cm3");
  EXPECT_EQ(BaseUnit(UnitKind::Speed).name, "m/min");
}

TEST(Units, ConversionBeyondTheRangeOverflows) {
  const Unit& inch = *FindUnit(UnitKind::Diameter, "in");
  EXPECT_THROW(ToBaseUnit(ParseDecimal("1e4932", '.'), inch), EOverflow);
  EXPECT_THROW(FromBaseUnit(ParseDecimal("1e4932", '.'), *FindUnit(UnitKind::Thickness, "ga")),
               EOverflow);
  // The unit is back in its start state: the next conversion is clean.
  EXPECT_EQ(FormatDecimal(ToBaseUnit(3, inch), '.'), "76.2");
}

}  // namespace
}  // namespace arith
