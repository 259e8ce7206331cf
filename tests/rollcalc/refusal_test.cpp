// SPDX-License-Identifier: MIT
// rollcalc's named form refusing what admits no roll, each by the option at
// fault, and the unit of each computed quantity (--unit), run as a process.
#include <gtest/gtest.h>

#include "tests/rollcalc/output_case.h"
#include "tests/rollcalc/rollcalc_runner.h"

namespace rollcalc_test {
namespace {

// 23.4 kg of roll with its 1.2 kg core, 25 um PET at 1000 mm on a 76 mm
// core: 638.85 m (weight_test.cpp's StockRoll).
std::vector<std::string> StockRoll(std::vector<std::string> more = {}) {
  std::vector<std::string> args{"--weight", "23.4", "--tare", "1.2", "--thickness", "25",
                                "--width", "1000", "--density", "PET", "--core", "76"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The worked roll, 76 mm core, 25 um, 3000 m, with more options.
std::vector<std::string> Worked(std::vector<std::string> more) {
  std::vector<std::string> args{"--core", "76", "--thickness", "25", "--length", "3000"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

INSTANTIATE_TEST_SUITE_P(
    Refused, NamedFormReason,
    testing::Values(
        // No roll has a negative measure: refused by the option, whichever
        // quantity it would give.
        ReasonCase{"NegativeThicknessWithWeight", {"--weight", "23.4", "--thickness", "-25", "--width",
                                                  "1000", "--density", "PET", "--core", "76"},
                   "--thickness: must be more than 0"},
        ReasonCase{"NegativeThicknessInMil", {"--roll", "318.23", "--core", "76", "--thickness", "-1mil"},
                   "--thickness: must be more than 0"},
        // Refused before its conversion to um, which would overflow.
        ReasonCase{"NegativeBeyondTheRange", {"--roll", "318.23", "--core", "76", "--thickness", "-1e4932mil"},
                   "--thickness: must be more than 0"},
        ReasonCase{"NegativeLength", {"--roll", "318.23", "--core", "76", "--length", "-3000"},
                   "--length: must be more than 0"},
        ReasonCase{"NegativeCore", {"--roll", "1", "--core", "-5", "--length", "3000"},
                   "--core: must be 0 or more"},
        ReasonCase{"NegativeRoll", {"--roll", "-318.23", "--core", "76", "--thickness", "25"},
                   "--roll: must be more than 0"},
        ReasonCase{"NegativeSpeed", Worked({"--speed", "-300"}), "--speed: must be more than 0"},
        ReasonCase{"NegativeDensity", Worked({"--width", "1000", "--density", "-1.39"}),
                   "--density: must be more than 0"},
        ReasonCase{"NegativeWidth", Worked({"--width", "-1000"}), "--width: must be more than 0"},
        ReasonCase{"NegativeWidthWithWeight", {"--weight", "23.4", "--thickness", "25", "--width", "-1000",
                                               "--density", "PET", "--core", "76"},
                   "--width: must be more than 0"},
        // Zero: no film, no roll (the core may be 0: a roll wound without one).
        ReasonCase{"ZeroThickness", {"--roll", "318.23", "--core", "76", "--thickness", "0"},
                   "--thickness: must be more than 0"},
        ReasonCase{"MinusZeroThickness", {"--roll", "318.23", "--core", "76", "--thickness", "-0"},
                   "--thickness: must be more than 0"},
        ReasonCase{"ZeroLength", {"--roll", "318.23", "--core", "76", "--length", "0km"},
                   "--length: must be more than 0"},
        ReasonCase{"ZeroRoll", {"--roll", "0", "--core", "0", "--length", "3000"}, "--roll: must be more than 0"},
        ReasonCase{"ZeroWidthWithWeight", {"--weight", "20", "--thickness", "25", "--width", "0", "--density",
                                           "PET", "--core", "76"},
                   "--width: must be more than 0"},
        ReasonCase{"ZeroSpeed", Worked({"--speed", "0"}), "--speed: must be more than 0"},
        ReasonCase{"ZeroDensity", Worked({"--width", "1000", "--density", "0kg/m3"}),
                   "--density: must be more than 0"},
        // A range's first and last values both.
        ReasonCase{"RangeFromBelowZero", {"table", "--roll", "-100:800:300", "--core", "76", "--thickness", "25"},
                   "--roll: every value of the range must be more than 0"},
        ReasonCase{"RangeDownToZero", {"table", "--roll", "318.23", "--core", "76", "--thickness", "50:0:-25"},
                   "--thickness: every value of the range must be more than 0"},
        ReasonCase{"CoreRangeBelowZero", {"table", "--roll", "318.23", "--core", "10:-10:-10", "--thickness", "25"},
                   "--core: every value of the range must be 0 or more"},
        // A text that is no number, as in every other option.
        ReasonCase{"NoNumber", {"--core", "7 6", "--thickness", "25", "--length", "3000"}, "--core: no number"},
        ReasonCase{"EmptyLength", {"--roll", "318.23", "--core", "76", "--length", ""}, "--length: no number"},
        ReasonCase{"NoNumberWithWeight", {"--weight", "23.4", "--thickness", "2.5.", "--width", "1000",
                                          "--density", "PET", "--core", "76"},
                   "--thickness: no number"},
        // The weight itself is at fault, not the tare.
        ReasonCase{"ZeroWeightWithTare", {"--weight", "0", "--tare", "1.2", "--thickness", "25", "--width",
                                          "1000", "--density", "PET", "--core", "76"},
                   "--weight: must be more than 0"},
        ReasonCase{"NegativeWeight", {"--weight", "-23.4", "--thickness", "25", "--width", "1000", "--density",
                                      "PET", "--core", "76"},
                   "--weight: must be more than 0"},
        ReasonCase{"WeightRangeFromZero", {"table", "--weight", "0:30:10", "--tare", "1.2", "--thickness", "25",
                                           "--width", "1000", "--density", "PET", "--core", "76"},
                   "--weight: every value of the range must be more than 0"},
        // --unit: to the computed quantity whose units hold it.
        ReasonCase{"UnitFitsTwo", StockRoll({"--unit", "m"}),
                   "--unit: 'm' fits the roll diameter and the film length; give roll=m or length=m"},
        ReasonCase{"UnitOfNone", StockRoll({"--unit", "oz"}),
                   "--unit: 'oz' is no unit of the roll diameter, the film length or the film weight"},
        ReasonCase{"NamedUnitOfOtherKind", StockRoll({"--unit", "length=in"}),
                   "--unit: 'in' is no unit of the film length; use m, km, ft or yd"},
        ReasonCase{"UnitOfQuantityNotComputed", Worked({"--unit", "weight=kg"}),
                   "--unit: 'weight' is not computed here; use roll"},
        ReasonCase{"TwoUnitsForOne", Worked({"--unit", "in", "--unit", "cm"}),
                   "--unit: two units for the roll diameter"},
        ReasonCase{"TwoUnitsForTheLength", StockRoll({"--unit", "ft", "--unit", "length=yd"}),
                   "--unit: two units for the film length"}),
    CaseName());

const std::string kStockHeaderEnd = "\tgross_kg\twraps\tarea_m2\t";

INSTANTIATE_TEST_SUITE_P(
    Units, RollcalcOutput,
    testing::Values(
        // The length the weight decides, in feet: 638.85 ÷ 0.3048 = 2095.9645…
        OutputCase{"DerivedLengthInFeet", StockRoll({"--unit", "ft"}), 0,
                   "roll_mm\tcore_mm\tthickness_um\tlength_ft" + kStockHeaderEnd + "weight_kg\n"
                   "161.59\t76\t25\t2095.96\t23.4\t1711.8\t638.85\t22.2\n",
                   ""},
        // The gauge check's 25.01 um ÷ 25.4 = 0.98464… mil, the roll
        // 318.29 mm ÷ 25.4 = 12.53110… in.
        OutputCase{"DerivedThicknessInMil",
                   {"--weight", "104.3", "--length", "3000", "--width", "1000", "--density", "PET", "--core",
                    "76", "--unit", "mil", "--unit", "in"},
                   0,
                   "roll_in\tcore_mm\tthickness_mil\tlength_m\tgross_kg\twraps\tarea_m2\tweight_kg\n"
                   "12.5311\t76\t0.9846\t3000\t104.3\t4843.9\t3000\t104.3\n",
                   ""},
        // Named where the unit fits two: the length in metres, the roll in
        // inches (161.59 ÷ 25.4 = 6.36181…), the net 22.2 kg in grams.
        OutputCase{"NamedUnits", StockRoll({"--unit", "length=m", "--unit", "roll=in", "--unit", "g"}), 0,
                   "roll_in\tcore_mm\tthickness_um\tlength_m" + kStockHeaderEnd + "weight_g\n"
                   "6.3618\t76\t25\t638.85\t23.4\t1711.8\t638.85\t22200\n",
                   ""},
        // The film's weight in pounds: 104.25 kg ÷ 0.45359237 = 229.83190…
        OutputCase{"WeightInPounds", Worked({"--width", "1000", "--density", "PET", "--unit", "lb"}), 0,
                   "roll_mm\tcore_mm\tthickness_um\tlength_m\twraps\tarea_m2\tweight_lb\n"
                   "318.23\t76\t25\t3000\t4844.6\t3000\t229.8319\n",
                   ""},
        // A weight table in pounds shows its steps: 20 lb = 9.0718474 kg,
        // less 1.2 kg: 7.8718474 kg = 17.35454… lb of film.
        OutputCase{"PoundTable",
                   {"table", "--weight", "20:60:20lb", "--tare", "1.2", "--thickness", "25", "--width", "1000",
                    "--density", "PET", "--core", "76", "--unit", "weight=lb", "--unit", "length=yd"},
                   0,
                   "roll_mm\tcore_mm\tthickness_um\tlength_yd\tgross_lb\twraps\tarea_m2\tweight_lb\n"
                   "113.96\t76\t25\t247.74\t20\t759.2\t226.53\t17.3545\n"
                   "145.93\t76\t25\t533.23\t40\t1398.6\t487.59\t37.3545\n"
                   "172.06\t76\t25\t818.73\t60\t1921.2\t748.65\t57.3545\n",
                   ""},
        // The micro sign in a range and as the answer's unit.
        OutputCase{"MicroSignRange",
                   {"table", "--roll", "318.23", "--core", "76", "--thickness", "25:50:25µm", "--format", "csv"},
                   0,
                   "roll_mm,core_mm,thickness_um,length_m,wraps\r\n"
                   "318.23,76,25,3000.04,4844.6\r\n318.23,76,50,1500.02,2422.3\r\n",
                   ""}),
    CaseName());

}  // namespace
}  // namespace rollcalc_test
