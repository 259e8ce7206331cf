// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "arith/decimal_text.h"

namespace arith {
namespace {

// The plain decimal of n / 100, worked out with integers.
std::string Hundredths(std::int64_t n) {
  std::string text = n < 0 ? "-" : "";
  const std::int64_t m = n < 0 ? -n : n;
  text += std::to_string(m / 100);
  const std::int64_t cents = m % 100;
  if (cents != 0) {
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

long double SolverValue(std::int32_t n) {
  volatile long double hundred = 100;  // divided at run time, as the solver does
  return static_cast<long double>(n) / hundred;
}

TEST(FormatDecimal, SolverValues) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {31823, "318.23"}, {300004, "3000.04"}, {2500, "25"}, {50, "0.5"}, {5, "0.05"},
      {-1, "-0.01"}, {0, "0"}, {2147483647, "21474836.47"}, {-2147483647 - 1, "-21474836.48"},
      {7601, "76.01"}, {100, "1"}, {-100, "-1"}, {10, "0.1"},
  };
  for (const auto& [n, text] : cases) {
    SCOPED_TRACE(n);
    EXPECT_EQ(FormatDecimal(SolverValue(n)), text);
  }
}

TEST(FormatDecimal, EverySolverValueIsItsPlainDecimal) {
  auto check = [](std::int64_t n) {
    const long double v = SolverValue(static_cast<std::int32_t>(n));
    const std::string text = FormatDecimal(v);
    ASSERT_EQ(text, Hundredths(n)) << n;
    ASSERT_EQ(ParseDecimal(text), v) << n;
  };
  for (std::int64_t n = -300000; n <= 300000; ++n) check(n);
  for (std::int64_t n = 2147483647 - 100000; n <= 2147483647; ++n) check(n);
  for (std::int64_t n = -2147483648LL; n <= -2147483648LL + 100000; ++n) check(n);
  for (std::int64_t n = 1; n <= 2147483647; n = n * 3 + 1) check(n);
}

TEST(FormatDecimal, GeneralFormOfOtherValues) {
  const std::pair<long double, const char*> cases[] = {
      {1.5e20L, "1.5E20"},
      {1e-5L, "1E-5"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {0.001L, "0.001"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {-2.5e-7L, "-2.5E-7"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},
      {999999999999999.5L, "1E15"},
      {123456789.123456789L, "123456789.123457"},
      {LDBL_MAX, "1.18973149535723E4932"},
      {LDBL_MIN, "3.36210314311209E-4932"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatDecimal(value), text);
  }
}

TEST(FormatDecimal, SpecialValues) {
  EXPECT_EQ(FormatDecimal(0.0L), "0");
  EXPECT_EQ(FormatDecimal(-0.0L), "0");
  EXPECT_EQ(FormatDecimal(LDBL_MIN / 4), "0");  // below the normal range
  EXPECT_EQ(FormatDecimal(std::numeric_limits<long double>::infinity()), "INF");
  EXPECT_EQ(FormatDecimal(-std::numeric_limits<long double>::infinity()), "INF");
  EXPECT_EQ(FormatDecimal(std::numeric_limits<long double>::quiet_NaN()), "NAN");
}

}  // namespace
}  // namespace arith
