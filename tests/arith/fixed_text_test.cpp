// SPDX-License-Identifier: MIT
#include "arith/fixed_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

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
      {std::numeric_limits<std::int64_t>::max(), 19, '.', "0.9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), 19, '.', "-0.9223372036854775808"},
      {4294967296, 9, '.', "4.294967296"},  // just beyond 32 bits
      {4294967295, 10, '.', "0.4294967295"},  // 10^10 is beyond 32 bits
      {120000, 9, '.', "0.00012"},
      {100000001, 8, '.', "1.00000001"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(FixedText({c.n, c.decimals}, c.mark), c.text) << c.n << " / 10^" << c.decimals;
  }
}

// The text built the plain way: the digits of |n| with zeros in front up to
// decimals + 1 of them, the mark before the last `decimals`, and then the
// trailing zeros of the fraction and a bare mark cut off.
std::string PlainFixedText(std::int64_t n, int decimals, char mark) {
  std::string digits = std::to_string(n);
  const bool negative = digits[0] == '-';
  if (negative) digits.erase(0, 1);
  if (digits.size() < static_cast<std::size_t>(decimals) + 1) {
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  }
  if (decimals > 0) {
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, mark);
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == mark) digits.pop_back();
  }
  return (negative ? "-" : "") + digits;
}

TEST(FixedText, AgreesWithThePlainWayOnRandomValues) {
  std::mt19937_64 random(20261217);
  for (int k = 0; k < 200000; ++k) {
    // Every magnitude: a random 64-bit pattern cut to a random bit count.
    const auto n = static_cast<std::int64_t>(random()) >> (random() % 64);
    const int decimals = static_cast<int>(random() % 20);
    const char mark = k % 2 == 0 ? '.' : ',';
    ASSERT_EQ(FixedText({n, decimals}, mark), PlainFixedText(n, decimals, mark)) << n << " / 10^" << decimals;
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

// v = n ÷ 100 as the solver forms it: n exactly, one rounded division.
long double Hundredths(std::int64_t n) { return static_cast<long double>(n) / 100; }

// ExactHundredths finds n again and FixedText gives FormatDecimal's text
// (tested without a macro per count, as there are millions).
bool SameText(std::int64_t n) {
  const long double v = Hundredths(n);
  return ExactHundredths(v) == std::optional<std::int64_t>(n) &&
         FixedText({n, 2}, ',') == FormatDecimal(v, ',');
}

void ExpectSameText(std::int64_t n) {
  EXPECT_TRUE(SameText(n)) << n << ": " << FormatDecimal(Hundredths(n), ',');
}

TEST(ExactHundredths, EveryCountInAWideRange) {
  for (std::int64_t n = -1000000; n <= 1000000; ++n) {
    if (!SameText(n)) ExpectSameText(n);
  }
}

TEST(ExactHundredths, RandomCountsOfEveryMagnitude) {
  std::mt19937_64 random(19);
  for (int i = 0; i < 300000; ++i) {
    // A random number of digits, then a random count with that many.
    const int digits = 1 + static_cast<int>(random() % 15);
    const auto limit = static_cast<std::uint64_t>(std::pow(10.0, digits));
    const auto n = static_cast<std::int64_t>(random() % limit);
    const std::int64_t count = random() % 2 ? n : -n;
    if (!SameText(count)) ExpectSameText(count);
  }
}

TEST(ExactHundredths, EndsOfTheRange) {
  constexpr std::int64_t kLast = kExactHundredthsBound - 1;
  for (std::int64_t n : {kLast, -kLast, kLast - 1, kLast - 9, kLast - 99, std::int64_t{2147483647},
                         std::int64_t{-2147483648}, std::int64_t{1}, std::int64_t{-1}}) {
    ExpectSameText(n);
  }
  EXPECT_EQ(FixedText({kLast, 2}, '.'), "9999999999999.99");
  // From 10^15 on the general conversion is kept.
  EXPECT_FALSE(ExactHundredths(Hundredths(kExactHundredthsBound)).has_value());
  EXPECT_FALSE(ExactHundredths(Hundredths(-kExactHundredthsBound)).has_value());
}

TEST(ExactHundredths, OtherValuesKeepTheGeneralConversion) {
  const long double v = Hundredths(31823);
  const long double cases[] = {
      std::nextafter(v, 1000.0L),  // one unit off the nearest value of 318.23
      std::nextafter(v, 0.0L),
      0.001L,
      1e-4940L,  // a denormal: FormatDecimal writes 0
      std::numeric_limits<long double>::infinity(),
      -std::numeric_limits<long double>::infinity(),
      std::numeric_limits<long double>::quiet_NaN(),
      1e300L,
  };
  for (long double x : cases) EXPECT_FALSE(ExactHundredths(x).has_value()) << FormatDecimal(x, '.');
  // Negative zero is zero hundredths, and both conversions write 0.
  EXPECT_EQ(ExactHundredths(-0.0L), std::optional<std::int64_t>(0));
  EXPECT_EQ(FormatDecimal(-0.0L, '.'), "0");
}

TEST(FixedText, WrittenInPlaceStaysInItsRoom) {
  char buffer[kFixedTextMax + 1] = {};
  buffer[kFixedTextMax] = 'x';
  for (const Rounded r : {Rounded{std::numeric_limits<std::int64_t>::min(), 0},
                          Rounded{std::numeric_limits<std::int64_t>::min(), 19}, Rounded{1, 8},
                          Rounded{-1, 8}, Rounded{31823, 2}}) {
    char* end = WriteFixedText(r, '.', buffer);
    EXPECT_LE(end, buffer + kFixedTextMax);
    EXPECT_EQ(std::string(buffer, end), FixedText(r, '.'));
    EXPECT_EQ(buffer[kFixedTextMax], 'x');
  }
}

}  // namespace
}  // namespace arith
