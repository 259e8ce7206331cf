// SPDX-License-Identifier: MIT
// rollcalc --batch, run as a process: one answer line per input line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/rollcalc/rollcalc_runner.h"

namespace rollcalc_test {
namespace {

struct BatchCase {
  const char* name;
  std::string input;
  std::string output;
};

void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class Batch : public testing::TestWithParam<BatchCase> {};

TEST_P(Batch, AnswersEveryLine) {
  ProcessResult r = Rollcalc({"--batch"}, GetParam().input);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, GetParam().output);
  EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Rollcalc, Batch,
    testing::Values(
        BatchCase{"EmptyInput", "", ""},
        BatchCase{"Mixed",
                  "1\t76\t25\t3000\n"
                  "2\t318.23\t25\t3000\n"
                  "thickness\t318.23\t76\t3000\n"
                  "4\t318.23\t76\t25\n"
                  "2\t100\t25\t3000\n"         // impossible
                  "1\t7 6\t25\t3000\n"         // no number
                  "3\t76\t76\t\n"              // empty text, equal diameters
                  "4\t318.23\t76\t0\n"         // zero divide
                  "1\t76\t25\t3000\n"          // computes normally after it
                  "4\t5\t-5\t0\n"              // zero by zero
                  "1\t1e2467\t25\t3000\n"      // overflow
                  "1\t76\t25\n"                // three fields
                  "1\t76\t25\t3000\t1\n"       // five fields
                  "1\t76\t25\t3000\t\n"        // trailing tab: five fields
                  "\n"                         // blank line
                  "5\t76\t25\t3000\n"          // bad target
                  "Roll\t76\t25\t3000\n"       // names are lower case
                  "\t76\t25\t3000\n"           // empty target
                  "1\t0.375\t25\t0\n",         // tie to even
                  "318.23\n"
                  "76.01\n"
                  "25\n"
                  "3000.04\n"
                  "数値不正\n"
                  "数値不正\n"
                  "数値不正\n"
                  "FAULT\t0 による浮動小数点数除算.\n"
                  "318.23\n"
                  "FAULT\t不正な浮動小数点数演算命令.\n"
                  "FAULT\t浮動小数点数のｵｰﾊﾞｰﾌﾛｰ.\n"
                  "ERROR\twrong field count\n"
                  "ERROR\twrong field count\n"
                  "ERROR\twrong field count\n"
                  "ERROR\twrong field count\n"
                  "ERROR\tbad target\n"
                  "ERROR\tbad target\n"
                  "ERROR\tbad target\n"
                  "0.38\n"},
        BatchCase{"CrLfLines",
                  "1\t76\t25\t3000\r\n"
                  "length\t318.23\t76\t25\r\n"
                  "\r\n"
                  "1\t76\t25\t3000\n",
                  "318.23\n3000.04\nERROR\twrong field count\n318.23\n"},
        BatchCase{"LastLineWithoutLf",
                  "1\t76\t25\t3000\n3\t200\t76\t1000",
                  "318.23\n26.88\n"},
        BatchCase{"LastLineWithoutLfAfterCr", "1\t76\t25\t3000\r", "318.23\n"},
        BatchCase{"OnlyLf", "\n", "ERROR\twrong field count\n"},
        BatchCase{"CrInsideText", "1\t7\r6\t25\t3000\n", "数値不正\n"},
        BatchCase{"NonUtf8Bytes", "1\t\x82\x4f\t25\t3000\n\xff\t1\t2\t3\n",
                  "数値不正\nERROR\tbad target\n"}),
    [](const testing::TestParamInfo<BatchCase>& info) { return info.param.name; });

// Lines spread over many read blocks, one longer than a block, must come out
// one answer per line in order.
TEST(BatchLarge, AnswersLinesAcrossBlocks) {
  std::string input, expected;
  for (int i = 0; i < 200000; ++i) {
    input += i % 2 ? "1\t76\t25\t3000\n" : "4\t318.23\t76\t25\r\n";
    expected += i % 2 ? "318.23\n" : "3000.04\n";
  }
  input += "1\t" + std::string(3 << 20, '7') + "\t25\t3000\n";
  expected += "数値不正\n";
  input += "1\t" + std::string(3 << 20, ' ') + "76\t25\t3000\n";
  expected += "318.23\n";
  ProcessResult r = Rollcalc({"--batch"}, input);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out == expected) << "output differs; " << r.out.size()
                                 << " bytes, expected " << expected.size();
}

}  // namespace
}  // namespace rollcalc_test
