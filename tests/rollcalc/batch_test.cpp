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
        // The answer's limit, a 32-bit count of hundredths: above it a
        // fault, and the lines after it are answered.
        BatchCase{"AcrossTheAnswersLimit",
                  "1\t21474836.47\t25\t0\n1\t21474836.48\t25\t0\n4\t1e6\t0\t1\n1\t76\t25\t3000\n",
                  "21474836.47\nFAULT\t不正な浮動小数点数演算命令.\nFAULT\t不正な浮動小数点数演算命令.\n318.23\n"},
        BatchCase{"CrInsideText", "1\t7\r6\t25\t3000\n", "数値不正\n"},
        // One UTF-8 byte order mark at the very start (files saved by
        // Windows editors) is no part of the first line; a second is.
        BatchCase{"ByteOrderMarkAtTheStart", "\xEF\xBB\xBF" "1\t76\t25\t3000\n\xEF\xBB\xBF" "1\t76\t25\t3000\n",
                  "318.23\nERROR\tbad target\n"},
        BatchCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", ""},
        BatchCase{"NonUtf8Bytes", "1\t\x82\x4f\t25\t3000\n\xff\t1\t2\t3\n",
                  "数値不正\nERROR\tbad target\n"}),
    [](const testing::TestParamInfo<BatchCase>& row) { return row.param.name; });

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

// --- Lines over the limit ----------------------------------------------------

constexpr std::size_t kMaxLine = std::size_t{64} << 20;

// Runs `producer | rollcalc --batch` in a shell, so that huge inputs are
// made on the fly rather than held by the test; `limit_kb`, when given, is
// the virtual memory rollcalc may take (ulimit -v).
ProcessResult BatchFrom(const std::string& producer, int limit_kb = 0) {
  const std::string limit = limit_kb > 0 ? "ulimit -v " + std::to_string(limit_kb) + "; " : "";
  return RunProcess({"/bin/sh", "-c", "(" + producer + ") 2>/dev/null | (" + limit + "exec \"$0\" --batch)", RollcalcPath()}, {},
                    {"LC_ALL=C.UTF-8"});
}

// printf words for `n` bytes of blanks, and for a first and a last line.
std::string Blanks(std::size_t n) { return "head -c " + std::to_string(n) + " /dev/zero | tr '\\0' ' '"; }
const std::string kFirst = "printf '1\\t76\\t25\\t3000\\n'";
const std::string kLast = "printf '2\\t318.23\\t25\\t3000\\n'";

// A line of exactly the limit (with LF or CR LF) is answered; one byte more
// is answered "line too long" and the lines after it are answered as usual.
TEST(BatchLineLimit, LongestLineIsAnsweredAndOneByteMoreIsTooLong) {
  const std::string prefix = "1\\t";         // 2 bytes of the line
  const std::string suffix = "76\\t25\\t3000";  // 10 bytes
  const auto line = [&](std::size_t size, const char* end) {
    return "printf '" + prefix + "'; " + Blanks(size - 12) + "; printf '" + suffix + end + "'";
  };
  ProcessResult r = BatchFrom(kFirst + "; " + line(kMaxLine, "\\n") + "; " + line(kMaxLine, "\\r\\n") + "; " +
                              line(kMaxLine + 1, "\\n") + "; " + kLast + "; " + line(kMaxLine + 1, ""));
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "318.23\n318.23\n318.23\nERROR\tline too long\n76.01\nERROR\tline too long\n");
  EXPECT_EQ(r.err, "");
}

#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_ADDRESS_SANITIZER() GTEST_SKIP() << "a memory limit stops AddressSanitizer's shadow memory"
#else
#define SKIP_UNDER_ADDRESS_SANITIZER() (void)0
#endif

// A line of 300 MB, and a line without end, fit in 200 MB: the rest of a line
// that is too long is read past without being held.
TEST(BatchLineLimit, MemoryStaysBoundedWhateverTheLine) {
  SKIP_UNDER_ADDRESS_SANITIZER();
  const std::string zeros = "head -c 300000000 /dev/zero";
  ProcessResult r = BatchFrom(kFirst + "; " + zeros + "; echo; " + kLast + "; " + zeros, 200000);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "318.23\nERROR\tline too long\n76.01\nERROR\tline too long\n");
  EXPECT_EQ(r.err, "");
}

// When memory runs out, the answers computed so far are written, the
// failure is said, and the exit status is 1: no abort.
TEST(BatchLineLimit, OutOfMemoryKeepsTheAnswersAndSaysSo) {
  SKIP_UNDER_ADDRESS_SANITIZER();
  ProcessResult r = BatchFrom(kFirst + "; " + kLast + "; head -c 100000000 /dev/zero", 32000);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "318.23\n76.01\n");
  EXPECT_EQ(r.err, "rollcalc: cannot answer every line: out of memory\n");
}

}  // namespace
}  // namespace rollcalc_test
