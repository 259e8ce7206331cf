// SPDX-License-Identifier: MIT
// rollcalc TARGET TEXT1 TEXT2 TEXT3, --help and wrong usage, run as a process.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/rollcalc/output_case.h"
#include "tests/rollcalc/rollcalc_runner.h"

namespace rollcalc_test {
namespace {

// Runs the rollcalc program as a child process and compares its exit status, standard output and
// standard error with what each command line should give. Status 0 goes with an answer on standard
// output, the "数値不正" text included, 3 with an arithmetic fault, 2 with wrong usage and 1 with
// output that cannot be written. Fixed command lines are table rows; tests that need a closed or
// full stream go through a shell. Among the rows, ZeroByZero differs from ZeroDivide because 5² −
// (−5)² is 0, so 0 ÷ 0 is an invalid operation, not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Rollcalc, RollcalcOutput,
    testing::Values(
        OutputCase{"RollDiameter", {"1", "76", "25", "3000"}, 0, "318.23\n", ""},
        OutputCase{"CoreDiameterFromRoundedRoll", {"2", "318.23", "25", "3000"}, 0, "76.01\n", ""},
        OutputCase{"FilmThickness", {"3", "318.23", "76", "3000"}, 0, "25\n", ""},
        OutputCase{"FilmLength", {"4", "318.23", "76", "25"}, 0, "3000.04\n", ""},
        OutputCase{"NegativeThickness", {"3", "1", "-5", "3000"}, 0, "-0.01\n", ""},
        OutputCase{"TieGoesToEven", {"1", "0.125", "25", "0"}, 0, "0.12\n", ""},
        OutputCase{"EqualDiametersImpossible", {"3", "76", "76", "1000"}, 0, "数値不正\n", ""},
        OutputCase{"CoreImpossible", {"2", "100", "25", "3000"}, 0, "数値不正\n", ""},
        OutputCase{"EmptyText", {"1", "", "25", "3000"}, 0, "数値不正\n", ""},
        OutputCase{"LeftoverFieldMessage", {"1", "数値不正", "25", "3000"}, 0, "数値不正\n", ""},
        OutputCase{"ZeroDivide", {"4", "318.23", "76", "0"}, 3, "", "0 による浮動小数点数除算.\n"},
        OutputCase{"ZeroByZero", {"4", "5", "-5", "0"}, 3, "", "不正な浮動小数点数演算命令.\n"},
        OutputCase{"RootOfNegative", {"1", "10", "25", "-3000"}, 3, "", "不正な浮動小数点数演算命令.\n"},
        OutputCase{"Overflow", {"1", "1e2467", "25", "3000"}, 3, "", "浮動小数点数のｵｰﾊﾞｰﾌﾛｰ.\n"},
        // The answer is a 32-bit count of hundredths: 21474836.47 is the
        // largest, and one that rounds above it is an invalid operation.
        // (With no film the roll is its core.)
        OutputCase{"LargestResult", {"1", "21474836.47", "25", "0"}, 0, "21474836.47\n", ""},
        OutputCase{"RoundsToTheLargestResult", {"1", "21474836.4749", "25", "0"}, 0, "21474836.47\n", ""},
        OutputCase{"RoundsAboveTheLargestResult", {"1", "21474836.475", "25", "0"}, 3, "",
                   "不正な浮動小数点数演算命令.\n"},
        OutputCase{"AboveTheLargestResult", {"1", "21474836.48", "25", "0"}, 3, "",
                   "不正な浮動小数点数演算命令.\n"},
        OutputCase{"FarAboveTheLargestResult", {"4", "1e6", "0", "1"}, 3, "",
                   "不正な浮動小数点数演算命令.\n"},
        OutputCase{"NamedRoll", {"roll", "76", "25", "3000"}, 0, "318.23\n", ""},
        OutputCase{"NamedCore", {"core", "318.23", "25", "3000"}, 0, "76.01\n", ""},
        OutputCase{"NamedThickness", {"thickness", "318.23", "76", "3000"}, 0, "25\n", ""},
        OutputCase{"NamedLength", {"length", "318.23", "76", "25"}, 0, "3000.04\n", ""}),
    CaseName());

// One command line to be refused. It holds no expected output, since every row must meet the same
// checks in the test below.
struct UsageCase {
  // Becomes the end of the test's name, so it must be unique among the rows and hold only letters,
  // digits and underscores.
  const char* name;
  std::vector<std::string> args;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in UsageCase's namespace;
// without it a failure would show the row's raw bytes.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class WrongUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(WrongUsage, ExitsTwoWithUsageOnStderr) {
  ProcessResult r = Rollcalc(GetParam().args);
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.out, "");
  // Searched for rather than compared whole, so a message specific to the mistake may stand beside
  // the usage text.
  EXPECT_NE(r.err.find("usage: rollcalc"), std::string::npos) << r.err;
}

// Targets 0 and 5 lie just outside the valid 1 to 4, and "Roll" shows that names are
// case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Rollcalc, WrongUsage,
    testing::Values(UsageCase{"NoArguments", {}},
                    UsageCase{"TextsMissing", {"1"}},
                    UsageCase{"OneTextMissing", {"1", "76", "25"}},
                    UsageCase{"OneTextTooMany", {"1", "76", "25", "3000", "1"}},
                    UsageCase{"TargetFive", {"5", "76", "25", "3000"}},
                    UsageCase{"TargetZero", {"0", "76", "25", "3000"}},
                    UsageCase{"TargetLetter", {"x", "76", "25", "3000"}},
                    UsageCase{"TargetUpperCaseName", {"Roll", "76", "25", "3000"}},
                    UsageCase{"BatchWithArguments", {"--batch", "1"}},
                    UsageCase{"UnknownOption", {"--frobnicate"}}),
    [](const testing::TestParamInfo<UsageCase>& row) { return row.param.name; });

TEST(RollcalcHelp, PrintsUsageOnStdoutAndSucceeds) {
  ProcessResult r = Rollcalc({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  // rfind with position 0 can match only at the start, so this checks that the help begins with
  // the usage line.
  EXPECT_EQ(r.out.rfind("usage: rollcalc TARGET TEXT1 TEXT2 TEXT3\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("--batch"), std::string::npos);
}

TEST(RollcalcVersion, PrintsNameAndVersion) {
  ProcessResult r = Rollcalc({"--version"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "rollcalc 3.10\n");
}

// The help writes the thickness unit as the manual page does.
TEST(RollcalcHelp, WritesMicrometreSign) {
  ProcessResult r = Rollcalc({"--help"});
  EXPECT_NE(r.out.find("film thickness (μm)"), std::string::npos) << r.out;
  // Refuses "um" only right before a closing parenthesis; the spelling may still stand elsewhere
  // in the help.
  EXPECT_EQ(r.out.find("um)"), std::string::npos) << r.out;
}

// A result that cannot be written is an error, not a silent success.
TEST(RollcalcOutput, FullDeviceIsAnIoError) {
  // Each mode is pasted unquoted into the shell command, which splits it into arguments at the
  // blanks.
  for (const char* mode : {"1 76 25 3000", "--batch", "--help", "--version",
                           "--core 76 --thickness 25 --length 3000",
                           "table --roll 100:800:50 --core 76 --thickness 25", "--materials",
                           "--batch --format json"}) {
    // The path after the script becomes $0, and exec puts rollcalc in the shell's place, so the
    // status is rollcalc's own. Writes to /dev/full fail for lack of space, which buffered output
    // may reveal only when flushed.
    ProcessResult r = RunProcess(
        {"/bin/sh", "-c", std::string("exec \"$0\" ") + mode + " >/dev/full", RollcalcPath()},
        "1\t76\t25\t3000\n", {"LC_ALL=C.UTF-8"});
    EXPECT_EQ(r.exit_code, 1) << mode;
    EXPECT_NE(r.err.find("rollcalc: cannot write"), std::string::npos) << mode << ": " << r.err;
  }
}

// A fault's status is 3 in either form whatever became of its text: with
// standard error closed or full the status is all the caller learns.
TEST(RollcalcFault, ExitsThreeWhateverStandardErrorTakes) {
  // Positional and named-option command lines that each end in a fault.
  for (const char* form : {"4 318.23 76 0", "length 318.23 76 0",
                           "--roll 318.23 --core 76 --thickness 1e-4930",
                           "--core 1e2500 --thickness 25 --length 3000 --speed 300"}) {
    // The empty redirect is the ordinary case to compare with; the others close standard error or
    // make writes to it fail.
    for (const char* redirect : {"", " 2>&-", " 2>/dev/full"}) {
      ProcessResult r = RunProcess(
          {"/bin/sh", "-c", std::string("exec \"$0\" ") + form + redirect, RollcalcPath()}, "",
          {"LC_ALL=C.UTF-8"});
      // The fault's text is not checked, as two of the three redirects cannot deliver it.
      EXPECT_EQ(r.exit_code, 3) << form << redirect << ": " << r.err;
      // The fault's text must not turn up on standard output instead, where a caller would take it
      // for an answer.
      EXPECT_EQ(r.out, "") << form << redirect;
    }
  }
}

}  // namespace
}  // namespace rollcalc_test
