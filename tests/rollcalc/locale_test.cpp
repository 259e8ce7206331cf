// SPDX-License-Identifier: MIT
// rollcalc takes its decimal mark from the numeric locale. The comma locale
// is compiled into a scratch folder with localedef; without it the test is
// skipped (the conversions themselves are tested with either mark in arith).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace rollcalc_test
