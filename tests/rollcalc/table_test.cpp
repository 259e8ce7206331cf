// SPDX-License-Identifier: MIT
// rollcalc table and rollcalc --batch --format, run as a process: one record
// per step of the range, refused ranges, and the batch's records.
#include <gtest/gtest.h>

#include "tests/rollcalc/output_case.h"
#include "tests/rollcalc/rollcalc_runner.h"

namespace rollcalc_test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Table, RollcalcOutput,
    testing::Values(
        // The planner's table, every 350 mm: L = π (D² − 76²) ÷ (4 × 25 ÷ 1000)
        // ÷ 1000, e.g. D 450: π × 196724 ÷ 0.1 ÷ 1000 = 6180.27 m; weight
        // 6180.27 × 1000 × 25 × 1.39 ÷ 1e6 = 214.7643… kg; 6180.27 ÷ 300 =
        // 20.6009 min; wraps 374 × 1000 ÷ 50 = 7480.
        OutputCase{"Planner",
                  {"table", "--roll", "100:800:350", "--core", "76", "--thickness", "25μm", "--width", "1000",
                   "--density", "PET", "--speed", "300"},
                  0,
                  "roll_mm\tcore_mm\tthickness_um\tlength_m\twraps\tarea_m2\tweight_kg\trun_time_min\n"
                  "100\t76\t25\t132.7\t480\t132.7\t4.611\t0.44\n"
                  "450\t76\t25\t6180.27\t7480\t6180.27\t214.764\t20.6\n"
                  "800\t76\t25\t19924.73\t14480\t19924.73\t692.384\t66.42\n", ""},
        // Downwards, with the range in inches: 12 in = 304.8 mm, t = π ×
        // (304.8² − 76²) ÷ (4 × 3000 × 1000) × 1000 = 22.8098 um, wraps
        // 228.8 × 1000 ÷ (2 × 22.81) = 5015.34; 11 in = 279.4 mm: 18.9250,
        // 203.4 × 1000 ÷ 37.86 = 5372.42; 10 in = 254 mm: 15.3781,
        // 178 × 1000 ÷ 30.76 = 5786.74.
        OutputCase{"DownInInches",
                  {"table", "--roll", "12:10:-1in", "--core", "76", "--length", "3000"},
                  0,
                  "roll_in\tcore_mm\tthickness_um\tlength_m\twraps\n"
                  "12\t76\t22.81\t3000\t5015.3\n"
                  "11\t76\t18.93\t3000\t5372.4\n"
                  "10\t76\t15.38\t3000\t5786.7\n", ""},
        // FROM = TO is one row; the answer in yards.
        OutputCase{"OneRowInYards",
                  {"table", "--roll", "318.23", "--core", "76", "--thickness", "25:25:5", "--unit", "yd"},
                  0,
                  "roll_mm\tcore_mm\tthickness_um\tlength_yd\twraps\n318.23\t76\t25\t3280.88\t4844.6\n", ""},
        // A table of one row reports a fault in the row as any table does.
        OutputCase{"OneFaultRow",
                  {"table", "--roll", "318.23", "--core", "76", "--thickness", "1e-4930:1e-4930:1"},
                  0,
                  "roll_mm\tcore_mm\tthickness_um\tlength_m\twraps\n"
                  "318.23\t76\t1E-4930\t浮動小数点数のｵｰﾊﾞｰﾌﾛｰ.\t\n", ""},
        // A row that faults or has no solution keeps its place; the others
        // are computed as usual. (10^-20 um gives some 3·10^24 m, beyond
        // the int64 range of hundredths.)
        OutputCase{"FaultAndNoSolutionRows",
                  {"table", "--roll", "318.23", "--core", "76", "--thickness", "1e-20:50:25"},
                  0,
                  "roll_mm\tcore_mm\tthickness_um\tlength_m\twraps\n"
                  "318.23\t76\t1E-20\t不正な浮動小数点数演算命令.\t\n"
                  "318.23\t76\t25\t3000.04\t4844.6\n"
                  "318.23\t76\t50\t1500.02\t2422.3\n", ""},
        // Past the answer's limit (a 32-bit count of hundredths) each row
        // faults; the rows below it are computed.
        OutputCase{"RowsAcrossTheAnswersLimit",
                  {"table", "--core", "21474836.46:21474836.49:0.01", "--thickness", "25", "--length",
                   "1e-9"},
                  0,
                  "roll_mm\tcore_mm\tthickness_um\tlength_m\twraps\n"
                  "21474836.46\t21474836.46\t25\t1E-9\t0\n"
                  "21474836.47\t21474836.47\t25\t1E-9\t0\n"
                  "不正な浮動小数点数演算命令.\t21474836.48\t25\t1E-9\t\n"
                  "不正な浮動小数点数演算命令.\t21474836.49\t25\t1E-9\t\n", ""},
        OutputCase{"NoSolutionRows",
                  {"table", "--roll", "60:80:10", "--core", "70", "--length", "10"},
                  0,
                  "roll_mm\tcore_mm\tthickness_um\tlength_m\twraps\n"
                  "60\t70\t数値不正\t10\t\n"
                  "70\t70\t数値不正\t10\t\n"
                  "80\t70\t117.81\t10\t42.4\n", ""},
        // 0.1 to 0.3 by 0.1 has its three rows though 0.1 is not exact.
        OutputCase{"TenthsKeepTheirLastRow",
                  {"table", "--roll", "318.23", "--core", "76", "--length", "0.1:0.3:0.1km"},
                  0,
                  "roll_mm\tcore_mm\tthickness_um\tlength_km\twraps\n"
                  "318.23\t76\t750.01\t0.1\t161.5\n"
                  "318.23\t76\t375.01\t0.2\t323\n"
                  "318.23\t76\t250\t0.3\t484.5\n", ""},
        // A range value that is no whole number of hundredths shows as the
        // field text of FormatDecimal: 0.001 km; 1 m takes 3000 times the
        // thickness of 3000 m (25.0004 um), 75001.07 um.
        OutputCase{"ThousandthsAsTheirText",
                  {"table", "--roll", "318.23", "--core", "76", "--length", "0.001:0.002:0.001km"},
                  0,
                  "roll_mm\tcore_mm\tthickness_um\tlength_km\twraps\n"
                  "318.23\t76\t75001.07\t0.001\t1.6\n"
                  "318.23\t76\t37500.54\t0.002\t3.2\n", ""}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Table, NamedFormReason,
    testing::Values(
        ReasonCase{"ZeroStep", {"table", "--roll", "100:800:0", "--core", "76", "--thickness", "25"},
                    "--roll: the step of the range is zero"},
        ReasonCase{"WrongSignUp", {"table", "--roll", "100:800:-50", "--core", "76", "--thickness", "25"},
                    "--roll: the step of the range leads away from TO"},
        ReasonCase{"WrongSignDown", {"table", "--roll", "800:100:50", "--core", "76", "--thickness", "25"},
                    "--roll: the step of the range leads away from TO"},
        ReasonCase{"MillionAndOneRows", {"table", "--length", "1:1000001:1", "--core", "76", "--thickness", "25"},
                    "--length: the range has more than 1000000 rows"},
        ReasonCase{"FineStep", {"table", "--length", "0:1:1e-9km", "--core", "76", "--thickness", "25"},
                    "--length: the range has more than 1000000 rows"},
        ReasonCase{"NoRange", {"table", "--roll", "318.23", "--core", "76", "--thickness", "25"},
                    "a table needs one quantity as FROM:TO:STEP"},
        ReasonCase{"TwoRanges", {"table", "--roll", "100:800:50", "--core", "70:80:5", "--thickness", "25"},
                    "only one quantity of a table can be a range"},
        ReasonCase{"TwoParts", {"table", "--roll", "100:800", "--core", "76", "--thickness", "25"},
                    "--roll: a range is FROM:TO:STEP"},
        ReasonCase{"FourParts", {"table", "--roll", "100:800:50:1", "--core", "76", "--thickness", "25"},
                    "--roll: a range is FROM:TO:STEP"},
        ReasonCase{"TwoUnits", {"table", "--roll", "100mm:30in:1mm", "--core", "76", "--thickness", "25"},
                    "--roll: the three parts of a range need one unit"},
        ReasonCase{"NoNumberInRange", {"table", "--roll", "100:x:50", "--core", "76", "--thickness", "25"},
                    "--roll: no number"},
        ReasonCase{"NoNumberConstant", {"table", "--roll", "100:800:50", "--core", "", "--thickness", "25"},
                    "--core: no number"}),
    CaseName());

struct BatchFormatCase {
  const char* format;
  std::string out;
};

// The batch's answers as records: a result, a fault and a line not
// understood. TSV stays the batch's own form.
TEST(BatchFormat, AnswersAsRecords) {
  const std::string input = "1\t76\t25\t3000\n4\t318.23\t76\t0\n1\t76\n";
  const BatchFormatCase cases[] = {
      {"tsv", "318.23\nFAULT\t0 による浮動小数点数除算.\nERROR\twrong field count\n"},
      {"csv", "status,text\r\nresult,318.23\r\nfault,0 による浮動小数点数除算.\r\n"
              "error,wrong field count\r\n"},
      {"json", "[\n{\"status\": \"result\", \"text\": \"318.23\"},\n"
               "{\"status\": \"fault\", \"text\": \"0 による浮動小数点数除算.\"},\n"
               "{\"status\": \"error\", \"text\": \"wrong field count\"}\n]\n"},
  };
  for (const BatchFormatCase& c : cases) {
    ProcessResult r = Rollcalc({"--batch", "--format", c.format}, input);
    EXPECT_EQ(r.exit_code, 0) << c.format;
    EXPECT_EQ(r.out, c.out) << c.format;
    EXPECT_EQ(r.err, "") << c.format;
  }
  ProcessResult empty = Rollcalc({"--batch", "--format=json"});
  EXPECT_EQ(empty.out, "[]\n");
  ProcessResult header_only = Rollcalc({"--batch", "--format=csv"});
  EXPECT_EQ(header_only.out, "status,text\r\n");
}

}  // namespace
}  // namespace rollcalc_test
