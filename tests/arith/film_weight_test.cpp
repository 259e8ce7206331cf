// SPDX-License-Identifier: MIT
#include "arith/film_weight.h"

#include <gtest/gtest.h>

#include <string>

#include "arith/failures.h"
#include "arith/fixed_text.h"
#include "arith/fp_env.h"

namespace arith {
namespace {

enum class Derive { kLength, kThickness };

struct WeightCase {
  const char* name;
  Derive derive;
  long double weight;  // kg, net
  long double width;   // mm
  long double other;   // the thickness (um) for a length, the length (m) for a thickness
  long double density; // g/cm3
  int plies;
  const char* text;    // hundredths of m or um
};

Rounded Derived(const WeightCase& c) {
  return c.derive == Derive::kLength
             ? LengthFromWeight(c.weight, c.width, c.other, c.density, c.plies)
             : ThicknessFromWeight(c.weight, c.width, c.other, c.density, c.plies);
}

// Worked by hand, the steps in their order; none lies near a tie unless so
// marked.
const WeightCase kWeightCases[] = {
    // 23.4 kg less a 1.2 kg core, 25 um PET at 1000 mm: p = 1000 × 25 =
    // 25000 × 1.39 = 34750 × 1; m = 22.2 × 10^6 = 22200000;
    // L = 22200000 ÷ 34750 = 638.848920… m -> 63884.89 -> 63885: 638.85
    {"LengthOfTheStockRoll", Derive::kLength, 23.4L - 1.2L, 1000, 25, 1.39L, 1, "638.85"},
    // 104.3 kg of 3000 m at 1000 mm PET: p = 3000 × 1000 = 3e6 × 1.39 =
    // 4170000; m = 104300000; t = 25.011990… um -> 2501.199 -> 2501: 25.01
    {"GaugeCheck", Derive::kThickness, 104.3L, 1000, 3000, 1.39L, 1, "25.01"},
    // 69 kg of lay-flat LDPE tubing, 2 plies of 50 um, 500 mm: p = 500 × 50
    // = 25000 × 0.92 = 23000 × 2 = 46000; L = 69000000 ÷ 46000 = 1500
    {"TwoPlies", Derive::kLength, 69, 500, 50, 0.92L, 2, "1500"},
    // The same weight as one ply: twice the length, 3000 m.
    {"OnePlyOfTheSame", Derive::kLength, 69, 500, 50, 0.92L, 1, "3000"},
    // Ties to even: 1 × 10^6 ÷ (8000000 × 1 × 1) = 0.125 m, 12.5
    // hundredths exactly -> 12; 3 × 10^6 ÷ 8e6 = 0.375, 37.5 -> 38.
    {"TieDown", Derive::kLength, 1, 8000000, 1, 1, 1, "0.12"},
    {"TieUp", Derive::kLength, 3, 8000000, 1, 1, 1, "0.38"},
    // A thickness tie: 1 × 10^6 ÷ (8000000 × 1 × 1) = 0.125 um -> 0.12
    {"ThicknessTie", Derive::kThickness, 1, 8000000, 1, 1, 1, "0.12"},
};

TEST(FilmWeight, WorkedCases) {
  for (const WeightCase& c : kWeightCases) {
    SCOPED_TRACE(c.name);
    const Rounded r = Derived(c);
    EXPECT_EQ(r.decimals, kDerivedDecimals);
    EXPECT_EQ(FixedText(r, '.'), c.text);
    // The value the solver takes is the shown one: n ÷ 100, one division.
    EXPECT_EQ(RoundedValue(r), static_cast<long double>(r.n) / 100);
  }
}

TEST(FilmWeight, NetWeightIsOneSubtraction) {
  EXPECT_EQ(NetWeight(23.4L, 1.2L), 23.4L - 1.2L);
  EXPECT_EQ(FixedText(RoundToDecimals(NetWeight(23.4L, 1.2L), 3), '.'), "22.2");
  EXPECT_THROW(NetWeight(-1e4932L, 1e4932L), EOverflow);
}

struct WeightFault {
  const char* name;
  WeightCase c;
  const char* fault;
};

const WeightFault kWeightFaults[] = {
    // p = 0 × 25 = 0: 22.2e6 ÷ 0
    {"ZeroWidth", {"", Derive::kLength, 22.2L, 0, 25, 1.39L, 1, ""}, "EZeroDivide"},
    // p = 0 and m = 0: 0 ÷ 0
    {"NothingByNothing", {"", Derive::kThickness, 0, 1000, 0, 1.39L, 1, ""}, "EInvalidOp"},
    // m = 1e4930 × 10^6 overflows before the division by p = 0 is reached.
    {"WeightOverflowsFirst", {"", Derive::kLength, 1e4930L, 0, 25, 1.39L, 1, ""}, "EOverflow"},
    // p = 1000 × 25 × 1e4931 overflows.
    {"DensityOverflows", {"", Derive::kLength, 1, 1000, 25, 1e4931L, 1, ""}, "EOverflow"},
    // L = 1e20 × 10^6 ÷ 1 = 1e26 m: 1e28 hundredths, beyond the int64 range.
    {"BeyondInt64", {"", Derive::kLength, 1e20L, 1, 1, 1, 1, ""}, "EInvalidOp"},
};

TEST(FilmWeight, FirstFaultingStepRaisesItsFault) {
  for (const WeightFault& f : kWeightFaults) {
    SCOPED_TRACE(f.name);
    std::string raised = "none";
    try {
      Derived(f.c);
    } catch (const Exception& e) {
      raised = e.ClassName();
    }
    EXPECT_EQ(raised, f.fault);
    EXPECT_EQ(CurrentControlWord(), kControlWord);
    EXPECT_EQ(FixedText(Derived(kWeightCases[0]), '.'), "638.85");  // clean again
  }
}

}  // namespace
}  // namespace arith
