// SPDX-License-Identifier: MIT
// Field texts far beyond what anyone types: huge, binary, or not UTF-8. A
// compute action must answer each with a number or "no number", never with
// a crash or a fault.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "arith/failures.h"
#include "arith/field_compute.h"

namespace {

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

std::optional<std::string> RollDiameter(std::string_view core) {
  return arith::ComputeFieldText(1, {core, "25", "3000"}, '.');
}

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// The huge texts are made when their test runs, not at start-up.
struct HugeCase {
  const char* name;
  std::string (*core)();            // the text of the core diameter field
  std::optional<std::string> roll;  // what the roll diameter field shows
};

class HugeFieldTest : public testing::TestWithParam<HugeCase> {};

TEST_P(HugeFieldTest, GivesTheResultOrNoNumber) {
  EXPECT_EQ(RollDiameter(GetParam().core()), GetParam().roll);
}

// Each digit is a rounded step, so ten million nines overflow (no number)
// while any number of leading zeros or blanks leaves the value alone.
INSTANTIATE_TEST_SUITE_P(
    TenMegabytes, HugeFieldTest,
    testing::Values(
        HugeCase{"AllDigitsOverflow", [] { return std::string(kTenMegabytes, '9'); }, std::nullopt},
        HugeCase{"LeadingZeros", [] { return std::string(kTenMegabytes, '0') + "76"; }, "318.23"},
        HugeCase{"LeadingBlanks", [] { return std::string(kTenMegabytes, ' ') + "76"; }, "318.23"},
        // Fraction digits go into the same accumulator before the scaling,
        // so enough trailing zeros overflow it.
        HugeCase{"TrailingZerosOfAFraction", [] { return "76." + std::string(kTenMegabytes, '0'); },
                 std::nullopt},
        // 10^-10000001 is below the extended range: zero, as a plain 0 gives.
        HugeCase{"TinyFractionIsZero", [] { return "." + std::string(kTenMegabytes, '0') + "1"; },
                 "309.02"},
        HugeCase{"MillionDigits", [] { return std::string(1000000, '1'); }, std::nullopt},
        HugeCase{"DigitsThenALetter", [] { return std::string(kTenMegabytes, '7') + "x"; },
                 std::nullopt},
        HugeCase{"RandomBytes", [] { return RandomBytes(kTenMegabytes, 1); }, std::nullopt}),
    [](const testing::TestParamInfo<HugeCase>& row) { return row.param.name; });

struct OddCase {
  const char* name;
  std::string text;
};

class OddBytesTest : public testing::TestWithParam<OddCase> {};

// A number holds only ASCII bytes; anything else is no number wherever it
// stands, even where a C string would end.
TEST_P(OddBytesTest, IsNoNumber) { EXPECT_EQ(RollDiameter(GetParam().text), std::nullopt); }

using std::string_literals::operator""s;
INSTANTIATE_TEST_SUITE_P(
    Bytes, OddBytesTest,
    testing::Values(OddCase{"NulAfterDigits", "76\0"s}, OddCase{"NulBeforeDigits", "\0" "76"s},
                    OddCase{"NulOnly", "\0"s}, OddCase{"LoneContinuationByte", "7\x80" "6"},
                    OddCase{"TruncatedSequence", "76\xe3\x81"},
                    OddCase{"OverlongDot", "76\xc0\xae" "5"}, OddCase{"ByteFF", "\xff" "76"},
                    OddCase{"Surrogate", "\xed\xa0\x80"}, OddCase{"FullWidthDigits", "７６"},
                    OddCase{"Replacement", "\xef\xbf\xbd"}),
    [](const testing::TestParamInfo<OddCase>& row) { return row.param.name; });

// Random short texts in all three fields of every target: only a number,
// "no number" or an arithmetic fault may come out, and a fault leaves the
// next computation intact.
TEST(RandomFieldsTest, EndInAResultNoNumberOrAFault) {
  std::mt19937 random(7);
  const std::string alphabet = "0123456789+-.eE \t,\x80\xff";
  for (int round = 0; round < 20000; ++round) {
    std::array<std::string, 3> texts;
    for (std::string& t : texts) {
      t.resize(random() % 12);
      for (char& c : t) c = alphabet[random() % alphabet.size()];
    }
    const int target = 1 + static_cast<int>(random() % 4);
    try {
      (void)arith::ComputeFieldText(target, {texts[0], texts[1], texts[2]}, '.');
    } catch (const arith::EMathError&) {
      ASSERT_EQ(RollDiameter("76"), "318.23") << texts[0] << '|' << texts[1] << '|' << texts[2];
    }
  }
}

}  // namespace
