// SPDX-License-Identifier: MIT
#include "arith/fixed_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "arith/decimal_text.h"

namespace arith {
namespace {

struct FixedCase {
  std::int64_t n;
  int decimals;
  char mark;
  const char* text;
};

TEST(FixedText, FormOfTheSolversTexts) {
  const FixedCase cases[] = {
      {31823, 2, '.', "318.23"},
      {300000, 2, '.', "3000"},
      {48446, 1, '.', "4844.6"},
      {104250, 3, '.', "104.25"},
      {5, 2, '.', "0.05"},
      {50, 2, '.', "0.5"},
      {-1, 2, '.', "-0.01"},
      {0, 3, '.', "0"},
      {-5, 1, '.', "-0.5"},
      {125287, 4, '.', "12.5287"},
      {300004, 5, '.', "3.00004"},
      {1000, 5, '.', "0.01"},
      {7, 0, '.', "7"},
      {31823, 2, ',', "318,23"},
      {std::numeric_limits<std::int64_t>::min(), 0, '.', "-9223372036854775808"},
      {std::numeric_limits<std::int64_t>::min(), 3, '.', "-9223372036854775.808"},
      {std::numeric_limits<std::int64_t>::max(), 8, '.', "92233720368.54775807"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(FixedText({c.n, c.decimals}, c.mark), c.text) << c.n << " / 10^" << c.decimals;
  }
}

// The same text as FormatDecimal gives the solver's values n ÷ 100.
TEST(FixedText, AgreesWithFormatDecimalOnHundredths) {
  constexpr std::int64_t kHundredths[] = {0,     1,      -1,          10,        99, 100,
                                          101,   31823,  300004,      -2147483648, 2147483647};
  for (std::int64_t n : kHundredths) {
    EXPECT_EQ(FixedText({n, 2}, '.'), FormatDecimal(static_cast<long double>(n) / 100, '.')) << n;
  }
}

}  // namespace
}  // namespace arith
