// SPDX-License-Identifier: MIT
#include "arith/roll_figures.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "arith/decimal_text.h"
#include "arith/failures.h"
#include "arith/fixed_text.h"
#include "arith/fp_env.h"

namespace arith {
namespace {

struct FigureCase {
  const char* name;
  RollQuantities q;  // mm, mm, um, m
  FigureInputs in;   // mm, g/cm3, m/min
  const char* wraps;
  const char* area;  // "" when not computed
  const char* weight;
  const char* run_time;
};

using Input = std::optional<long double>;
constexpr FigureInputs In(Input width, Input density, Input speed, Input weight = std::nullopt,
                          int plies = 1) {
  return {width, density, speed, weight, plies};
}

std::string Text(const std::optional<Rounded>& r) { return r ? FixedText(*r, '.') : ""; }

// Worked by hand; each comment follows the steps in their order.
const FigureCase kFigureCases[] = {
    // wraps (318.23 - 76) × 1000 ÷ (25 × 2) = 242230 ÷ 50 = 4844.6
    // area 3000 × 1000 = 3e6 ÷ 1000 = 3000 m²
    // weight 3e6 × 25 = 7.5e7 × 1.39 = 1.0425e8 ÷ 1e6 = 104.25 kg
    // run time 3000 ÷ 300 = 10 min
    {"WorkedRoll", {318.23L, 76, 25, 3000}, In(1000, 1.39L, 300), "4844.6", "3000", "104.25", "10"},
    // The planner's first row, 100 mm on 76 mm of 25 um PET, 132.7 m:
    // wraps 24 × 1000 ÷ 50 = 480; area 132700 ÷ 1000 = 132.7;
    // weight 132700 × 25 = 3317500 × 1.39 = 4611325 ÷ 1e6 = 4.611325 -> 4.611;
    // run time 132.7 ÷ 300 = 0.44233… -> 0.44
    {"PlannerFirstRow", {100, 76, 25, 132.7L}, In(1000, 1.39L, 300),
     "480", "132.7", "4.611", "0.44"},
    // In inches and mil, converted: D 12 in = 304.8, d 3 in = 76.2, t 1 mil =
    // 25.4, width 40 in = 1016, LDPE 0.92, 1000 ft/min = 304.8 m/min, 2000 m:
    // wraps 228.6 × 1000 ÷ 50.8 = 4500; area 2032000 ÷ 1000 = 2032;
    // weight 2032000 × 25.4 = 51612800 × 0.92 = 47483776 ÷ 1e6 = 47.483776
    // -> 47.484; run time 2000 ÷ 304.8 = 6.5616… -> 6.56
    {"Imperial", {304.8L, 76.2L, 25.4L, 2000}, In(1016, 0.92L, 304.8L),
     "4500", "2032", "47.484", "6.56"},
    // Without width, density and speed only the wraps: 0.5 × 1000 ÷ 2000 =
    // 0.25, a tie in tenths, to the even 0.2; and 1.5 × 1000 ÷ 2000 = 0.75 -> 0.8.
    {"TieToEvenDown", {1.5L, 1, 1000, 1}, {}, "0.2", "", "", ""},
    {"TieToEvenUp", {2.5L, 1, 1000, 1}, {}, "0.8", "", "", ""},
    // Speed alone: 1500.02 ÷ 250 = 6.00008 -> 6
    {"SpeedOnly", {318.23L, 76, 50, 1500.02L}, In(std::nullopt, std::nullopt, 250),
     "2422.3", "", "", "6"},
    // Width alone, in a thin film: area 1000 × 500 ÷ 1000 = 500;
    // wraps 24 × 1000 ÷ 24 = 1000
    {"WidthOnly", {100, 76, 12, 1000}, In(500, std::nullopt, std::nullopt), "1000", "500", "", ""},
    // A negative thickness from the solver gives negative wraps and weight:
    // 6 × 1000 ÷ -0.02 = -300000; 3e6 × -0.01 × 1 ÷ 1e6 = -0.03.
    {"NegativeThickness", {1, -5, -0.01L, 3000}, In(1000, 1, std::nullopt),
     "-300000", "3000", "-0.03", ""},
    // Lay-flat tubing, 2 plies of 50 um LDPE, 500 mm, 1500 m on 76 mm (the
    // roll 443.58 mm, solved with 2 × 50 um): wraps 367.58 × 1000 ÷ (50 × 2
    // × 2) = 367580 ÷ 200 = 1837.9; area 1500 × 500 ÷ 1000 = 750 (length ×
    // width); weight 750000 × 50 = 3.75e7 × 0.92 = 3.45e7 × 2 = 6.9e7 ÷ 1e6 = 69
    {"TwoPlies", {443.58L, 76, 50, 1500}, In(500, 0.92L, std::nullopt, std::nullopt, 2),
     "1837.9", "750", "69", ""},
    // A given weight is the weight figure, rounded, not computed: 22.2 kg
    // of PET, 638.85 m on 76 mm making 161.59 mm: wraps 85.59 × 1000 ÷ 50 =
    // 1711.8; area 638850 ÷ 1000 = 638.85; weight 22.2. Computed from
    // 638.85 m it would be 22.2000375, also 22.2; a given 22.2016 shows
    // 22.202, which only the given value gives.
    {"GivenWeight", {161.59L, 76, 25, 638.85L}, In(1000, 1.39L, std::nullopt, 22.2L),
     "1711.8", "638.85", "22.2", ""},
    {"GivenWeightShown", {161.59L, 76, 25, 638.85L}, In(1000, 1.39L, std::nullopt, 22.2016L),
     "1711.8", "638.85", "22.202", ""},
};

TEST(RollFigures, WorkedCases) {
  for (const FigureCase& c : kFigureCases) {
    SCOPED_TRACE(c.name);
    const RollFigures f = ComputeRollFigures(c.q, c.in);
    EXPECT_EQ(FixedText(f.wraps, '.'), c.wraps);
    EXPECT_EQ(Text(f.area), c.area);
    EXPECT_EQ(Text(f.weight), c.weight);
    EXPECT_EQ(Text(f.run_time), c.run_time);
    EXPECT_EQ(f.wraps.decimals, kWrapsDecimals);
  }
}

struct FigureFault {
  const char* name;
  RollQuantities q;
  FigureInputs in;
  const char* fault;  // class name of the first faulting step's fault
};

const FigureFault kFigureFaults[] = {
    // wraps: g = 242230, w = 0: a non-zero number by zero.
    {"ZeroThickness", {318.23L, 76, 0, 3000}, {}, "EZeroDivide"},
    // wraps: g = 0 and w = 0, before the run time's 3000 ÷ 0 is reached.
    {"EqualDiametersZeroThicknessFirst", {76, 76, 0, 3000}, In(std::nullopt, std::nullopt, 0),
     "EInvalidOp"},
    // run time 3000 ÷ 0
    {"ZeroSpeed", {318.23L, 76, 25, 3000}, In(std::nullopt, std::nullopt, 0), "EZeroDivide"},
    // area: 1e4932 × 3000 beyond the range
    {"HugeWidth", {318.23L, 76, 25, 3000}, In(1e4932L, std::nullopt, std::nullopt), "EOverflow"},
    // weight: 3e6 × 25 × 1e4931 beyond the range, area still fine
    {"HugeDensity", {318.23L, 76, 25, 3000}, In(1000, 1e4931L, std::nullopt), "EOverflow"},
    // wraps rounded: 2e19 tenths are beyond the int64 range
    {"WrapsBeyondInt64", {2e18L, 0, 0.5L, 1}, {}, "EInvalidOp"},
};

TEST(RollFigures, FirstFaultingStepRaisesItsFault) {
  for (const FigureFault& c : kFigureFaults) {
    SCOPED_TRACE(c.name);
    std::string raised = "none";
    try {
      ComputeRollFigures(c.q, c.in);
    } catch (const Exception& e) {
      raised = e.ClassName();
    }
    EXPECT_EQ(raised, c.fault);
    EXPECT_EQ(CurrentControlWord(), kControlWord);
    // After the fault the next computation is clean.
    EXPECT_EQ(FixedText(ComputeRollFigures({318.23L, 76, 25, 3000}, {}).wraps, '.'), "4844.6");
  }
}

TEST(RollFigures, RoundToDecimalsTiesToEvenAndRange) {
  EXPECT_EQ(RoundToDecimals(0.125L, 2).n, 12);   // 12.5 -> 12
  EXPECT_EQ(RoundToDecimals(0.375L, 2).n, 38);   // 37.5 -> 38
  EXPECT_EQ(RoundToDecimals(-2.5L, 0).n, -2);
  EXPECT_EQ(RoundToDecimals(9.2e18L, 0).n, 9200000000000000000);
  EXPECT_THROW(RoundToDecimals(9.3e18L, 0), EInvalidOp);
  EXPECT_THROW(RoundToDecimals(std::numeric_limits<long double>::max(), 3), EOverflow);
}

// A fault flag left by an earlier unchecked step is not taken for a fault of
// the figures.
TEST(RollFigures, PendingFlagIsNoFault) {
  volatile long double zero = 0;
  volatile long double q = 1 / zero;  // sets the zero-divide flag
  (void)q;
  EXPECT_EQ(FixedText(ComputeRollFigures({318.23L, 76, 25, 3000}, {}).wraps, '.'), "4844.6");
  ResetFloatingPoint();
}

}  // namespace
}  // namespace arith
