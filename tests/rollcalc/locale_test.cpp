// SPDX-License-Identifier: MIT
// rollcalc takes its decimal mark from the numeric locale. The comma locale
// is compiled into a scratch folder with localedef; without it the test is
// skipped (the conversions themselves are tested with either mark in arith).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/arith/made_locale.h"
#include "tests/rollcalc/rollcalc_runner.h"

namespace rollcalc_test {
namespace {

namespace fs = std::filesystem;

class CommaLocale : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("rollcalc_locale_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::string command = "localedef -i de_DE -f UTF-8 '" + (dir_ / "de_DE.UTF-8").string() +
                          "' >/dev/null 2>&1";
    (void)std::system(command.c_str());
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  void SetUp() override {
    if (!fs::exists(dir_ / "de_DE.UTF-8" / "LC_NUMERIC"))
      GTEST_SKIP() << "localedef could not build de_DE.UTF-8";
  }

  static ProcessResult Run(std::vector<std::string> args, std::string_view input = {}) {
    return Rollcalc(std::move(args), input,
                    {"LOCPATH=" + dir_.string(), "LC_ALL=de_DE.UTF-8"});
  }

  static inline fs::path dir_;
};

TEST_F(CommaLocale, ReadsAndWritesTheComma) {
  ProcessResult r = Run({"2", "318,23", "25", "3000"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "76,01\n");
}

TEST_F(CommaLocale, PointIsNoNumber) {
  ProcessResult r = Run({"2", "318.23", "25", "3000"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "数値不正\n");
}

TEST_F(CommaLocale, BatchUsesTheComma) {
  ProcessResult r = Run({"--batch"}, "1\t76\t25\t3000\n4\t318,23\t76\t25\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "318,23\n3000,04\n");
}

// D 100: L = π (100² − 76²) ÷ (4 × 25.5 ÷ 1000) ÷ 1000 = 130.099 m, wraps
// 24 × 1000 ÷ 51 = 470.59; D 200: 1054.097 m, 124 × 1000 ÷ 51 = 2431.37.
TEST_F(CommaLocale, CsvQuotesTheCommaNumbers) {
  ProcessResult r = Run({"table", "--roll", "100:200:100", "--core", "76", "--thickness", "25,5",
                         "--format", "csv"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out,
            "roll_mm,core_mm,thickness_um,length_m,wraps\r\n"
            "100,76,\"25,5\",\"130,1\",\"470,6\"\r\n"
            "200,76,\"25,5\",\"1054,1\",\"2431,4\"\r\n");
}

TEST_F(CommaLocale, MarkOptionForcesTheFullStop) {
  ProcessResult r = Run({"table", "--mark", ".", "--roll", "100:200:100", "--core", "76",
                         "--thickness", "25.5", "--format", "csv"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out,
            "roll_mm,core_mm,thickness_um,length_m,wraps\r\n"
            "100,76,25.5,130.1,470.6\r\n200,76,25.5,1054.1,2431.4\r\n");
  EXPECT_EQ(Run({"--mark", ".", "--core", "76", "--thickness", "25", "--length", "3000", "--unit",
                 "in"}).out,
            "12.5287\n");
}

// JSON has the full stop whatever the mark of the input.
TEST_F(CommaLocale, JsonAlwaysHasTheFullStop) {
  ProcessResult r = Run({"table", "--roll", "100:200:100", "--core", "76", "--thickness", "25,5",
                         "--format", "json"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out,
            "[\n{\"roll_mm\": 100, \"core_mm\": 76, \"thickness_um\": 25.5, "
            "\"length_m\": 130.1, \"wraps\": 470.6},\n"
            "{\"roll_mm\": 200, \"core_mm\": 76, \"thickness_um\": 25.5, "
            "\"length_m\": 1054.1, \"wraps\": 2431.4}\n]\n");
  ProcessResult batch = Run({"--batch", "--format", "json"}, "4\t318,23\t76\t25\n");
  EXPECT_EQ(batch.out, "[\n{\"status\": \"result\", \"text\": \"3000.04\"}\n]\n");
}

TEST_F(CommaLocale, AnswerInAUnitHasTheComma) {
  EXPECT_EQ(Run({"--core", "76", "--thickness", "0,025mm", "--length", "3000", "--unit", "in"}).out,
            "12,5287\n");
}

// Locales whose decimal point is a digit or a line end: rollcalc reads and
// writes the full stop under them, so that "2525" stays a whole number and
// a batch line stays one line.
class OddMarkLocale : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("rollcalc_marks_" + std::to_string(::getpid()));
    built_ = made_locale::MakeWithDecimalPoint(dir_, "digit", "<U0035>") &&
             made_locale::MakeWithDecimalPoint(dir_, "line_feed", "<U000A>");
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  void SetUp() override {
    if (!built_) GTEST_SKIP() << "localedef could not build a locale from " << made_locale::kSourceLocale;
  }

  static ProcessResult Run(const char* locale, std::vector<std::string> args,
                           std::string_view input = {}) {
    return Rollcalc(std::move(args), input, {"LOCPATH=" + dir_.string(), "LC_ALL=" + std::string(locale)});
  }

  static inline fs::path dir_;
  static inline bool built_ = false;
};

// Each form's output under such a locale is the C locale's, byte for byte.
TEST_F(OddMarkLocale, EveryFormReadsAndWritesTheFullStop) {
  struct Case {
    const char* locale;
    std::vector<std::string> args;
    std::string input;
  };
  const std::vector<std::string> table = {"table", "--length", "1000:2000:500", "--core", "76",
                                          "--thickness", "12.5", "--width", "1000",
                                          "--density", "0.92"};
  std::vector<std::string> csv = table;
  csv.insert(csv.end(), {"--format", "csv"});
  const Case cases[] = {
      {"digit", {"4", "318.23", "76", "25"}, ""},
      {"digit", {"2", "2525", "25", "3000"}, ""},
      {"digit", {"--core", "76", "--thickness", "25", "--length", "3000"}, ""},
      {"digit", {"--materials"}, ""},
      {"digit", table, ""},
      {"line_feed", {"--batch"}, "1\t76\t25\t3000\n4\t318.23\t76\t25\n2\t2525\t25\t3000\n"},
      {"line_feed", {"--core", "76", "--thickness", "25", "--length", "3000", "--unit", "in"}, ""},
      {"line_feed", csv, ""},
  };
  for (const Case& c : cases) {
    const ProcessResult expected = Rollcalc(c.args, c.input);
    ASSERT_EQ(expected.exit_code, 0) << c.args[0] << ": " << expected.err;
    const ProcessResult r = Run(c.locale, c.args, c.input);
    EXPECT_EQ(r.exit_code, 0) << c.locale << " " << c.args[0] << ": " << r.err;
    EXPECT_EQ(r.out, expected.out) << c.locale << " " << c.args[0];
  }
}

// A whole number with the locale's odd mark in it stays whole.
TEST_F(OddMarkLocale, DigitIsNoMark) {
  EXPECT_EQ(Run("digit", {"2", "2525", "25", "3000"}).out, "2506.02\n");
}

}  // namespace
}  // namespace rollcalc_test
