// SPDX-License-Identifier: MIT
#include "settings/ini_integer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Runs ParseIniInteger over two tables, one test for each row. Rows under Rejected expect
// kFallback, a number that no accepted row produces, so a fallback cannot pass for a parsed value.
constexpr std::int32_t kFallback = 12345;

struct IntegerCase {
  const char* text;
  std::int32_t expected;
};

class IniIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(IniIntegerTest, ReadsOrFallsBack) {
  // The rows have no names, so a failure prints the text, in quotes to make leading and trailing
  // blanks visible.
  EXPECT_EQ(settings::ParseIniInteger(GetParam().text, kFallback), GetParam().expected)
      << '"' << GetParam().text << '"';
}

// Hexadecimal digits are taken as a 32-bit pattern, so 0xFFFFFFFF is -1 and $80000000 is the
// lowest integer. Leading spaces are skipped before a decimal number or a $ form.
INSTANTIATE_TEST_SUITE_P(
    Accepted, IniIntegerTest,
    testing::Values(IntegerCase{"0x64", 100}, IntegerCase{"0X1f", 31}, IntegerCase{"$64", 100},
                    IntegerCase{"+50", 50}, IntegerCase{"007", 7}, IntegerCase{"-5", -5},
                    IntegerCase{"0", 0}, IntegerCase{"-0", 0}, IntegerCase{"0x0", 0},
                    IntegerCase{"0xFFFFFFFF", -1}, IntegerCase{"$80000000", -2147483647 - 1},
                    IntegerCase{"$7fffffff", 2147483647},
                    IntegerCase{"$000000000001", 1},  // leading zeros are not significant
                    IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483647", -2147483647},
                    IntegerCase{"000000000002147483647", 2147483647},
                    IntegerCase{"   42", 42}, IntegerCase{"  $10", 16}));

// Decimal text is limited by magnitude, so -2147483648 falls back although $80000000 yields that
// very number. 4294967297 is 2 to the 32nd plus 1 and would come out as 1 if the sum were allowed
// to wrap. A sign is refused on either side of the $.
INSTANTIATE_TEST_SUITE_P(
    Rejected, IniIntegerTest,
    testing::Values(IntegerCase{"", kFallback}, IntegerCase{"0x", kFallback},
                    IntegerCase{"0X", kFallback}, IntegerCase{"0x-5", kFallback},
                    IntegerCase{"0xg", kFallback}, IntegerCase{"1e2", kFallback},
                    IntegerCase{"207.5", kFallback}, IntegerCase{"100px", kFallback},
                    IntegerCase{"+", kFallback}, IntegerCase{"-", kFallback},
                    IntegerCase{"$", kFallback}, IntegerCase{"-$5", kFallback},
                    IntegerCase{"$-5", kFallback}, IntegerCase{"$+5", kFallback},
                    IntegerCase{"+-5", kFallback}, IntegerCase{"5 ", kFallback},
                    IntegerCase{"\t5", kFallback},  // only the space is skipped
                    IntegerCase{" 0x10", kFallback},  // "0x" counts only at the very start
                    IntegerCase{"$100000000", kFallback},  // nine significant digits
                    IntegerCase{"2147483648", kFallback},
                    IntegerCase{"-2147483648", kFallback},  // magnitude above 2147483647
                    IntegerCase{"4294967297", kFallback},  // no wrap to 1 in 32 bits
                    IntegerCase{"$0x10", kFallback},
                    IntegerCase{"99999999999999999999", kFallback}));

}  // namespace
