// SPDX-License-Identifier: MIT
// The constants written as bits are the x87's own rounding of their
// decimal values, and the integer estimate of a decimal exponent is the
// x87's rounded product over the whole exponent range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "arith/decimal_text.h"
#include "arith/powers_of_ten.h"
#include "arith/roll_solver.h"
#include "arith/units.h"

namespace arith {
namespace {

// The C library's conversion: correctly rounded to the x87 format.
long double Nearest(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

TEST(Constants, PowersOfTenAreTheNearestExtendedValues) {
  static_assert(powers::kStep1 == 32 && powers::kStep2 == 512 && powers::kSpan == 5120);
  for (std::size_t i = 0; i < powers::P0.size(); ++i) EXPECT_EQ(powers::P0[i], Nearest("1e" + std::to_string(i))) << i;
  for (std::size_t k = 1; k < powers::P1.size(); ++k)
    EXPECT_EQ(powers::P1[k], Nearest("1e" + std::to_string(powers::kStep1 * k))) << k;
  for (std::size_t k = 1; k < powers::P2.size(); ++k)
    EXPECT_EQ(powers::P2[k], Nearest("1e" + std::to_string(powers::kStep2 * k))) << k;
}

TEST(Constants, Pi14AndTheUnitFactors) {
  EXPECT_EQ(Pi14, 3.14159265358979L);
  const struct {
    const char* text;
    long double literal;
  } kFactors[] = {{"25.4", 25.4L},     {"0.254", 0.254L}, {"0.3048", 0.3048L}, {"0.9144", 0.9144L},
                  {"304.8", 304.8L},   {"914.4", 914.4L}, {"0.001", 0.001L},   {"0.45359237", 0.45359237L}};
  for (const auto& f : kFactors) {
    bool found = false;
    for (const Unit& u : Units()) {
      if (u.factor == f.literal) found = true;
    }
    EXPECT_TRUE(found) << f.text;
    EXPECT_EQ(f.literal, Nearest(f.text));
  }
}

TEST(Constants, DecimalExponentEstimateIsTheX87Product) {
  for (int e = -16382; e <= 16383; ++e) {
    const int x87 = static_cast<int>(std::floor(e * 0.30102999566398119521L));
    ASSERT_EQ(DecimalExponentEstimate(e), x87) << e;
  }
}

}  // namespace
}  // namespace arith
