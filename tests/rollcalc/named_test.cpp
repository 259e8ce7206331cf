// SPDX-License-Identifier: MIT
// rollcalc's named form run as a process: quantities by name with units,
// the answer in another unit, a record with the figures, wrong usage.
#include <gtest/gtest.h>

#include "tests/rollcalc/output_case.h"
#include "tests/rollcalc/rollcalc_runner.h"

namespace rollcalc_test {
namespace {

// Runs the program once for each case of the tables and compares its exit status and both output
// streams with what the case holds. The first body serves runs that end in an answer or a
// calculation fault, the second serves runs refused with a reason and the usage text. A case's
// arguments go through Rollcalc, which puts the program path in front and starts the process, and
// the ProcessResult it returns is all that the bodies see. The two tables supply the cases, and
// suites elsewhere that use the same fixtures run through these bodies too. The list of materials
// has a test of its own.
TEST_P(RollcalcOutput, PrintsWhatIsExpected) {
  const OutputCase& c = GetParam();
  // Only the arguments are passed, so the defaults of Rollcalc apply: empty standard input and
  // LC_ALL=C.UTF-8. The expected texts rely on that locale for their decimal point.
  ProcessResult r = Rollcalc(c.args);
  // A process that is killed or crashes reports -1, which no expected status here equals. EXPECT
  // goes on after a mismatch, so one run shows the status and both streams together.
  EXPECT_EQ(r.exit_code, c.exit_code);
  // Whole texts are compared, so line ends count: a lone answer and a tab-separated record end in
  // \n, a CSV record in \r\n. A fault must leave nothing half printed: RecordFault expects an
  // empty text, not a header without its row.
  EXPECT_EQ(r.out, c.out);
  // Cases with status 0 expect an empty text here, so even a harmless notice on standard error
  // would fail them.
  EXPECT_EQ(r.err, c.err);
}

// Checks what all refusals have in common, so that a case needs only its arguments and its reason.
// The reason is given without the program's name and without a line end, since both are added
// below.
TEST_P(NamedFormReason, ExitsTwoWithReasonAndUsage) {
  ProcessResult r = Rollcalc(GetParam().args);
  // Wrong usage has its own status, apart from the 3 that the output cases expect when the
  // arguments are accepted but the calculation faults.
  EXPECT_EQ(r.exit_code, 2);
  // Holds for tables as well: thickness 50:0:-25 is refused for its last value, 0, and the rows
  // for 50 and 25 must not have been printed before that.
  EXPECT_EQ(r.out, "");
  // Searching backwards from position 0 can match only at the very start, so the result is 0 when
  // the text begins with the expected words and npos otherwise. The line end after the reason
  // makes the reason exact: "--core: given twice" with more words behind it would fail. What
  // follows "usage: rollcalc" is left open, so the usage text can change freely. The full text is
  // printed on failure because the two positions alone would tell nothing.
  EXPECT_EQ(r.err.rfind("rollcalc: " + GetParam().reason + "\nusage: rollcalc", 0), 0u) << r.err;
}

// The header when width, density and speed are all given. Each brings its column: width the area,
// density with width the weight, speed the run time. Cases that lack one of them spell out their
// own shorter header. The figures below it follow from the roll: 3000 m × 1 m × 25 um × 1.39 g/cm3
// = 104.25 kg, and 3000 m ÷ 300 m/min = 10 min. It is a std::string so that + can join a literal
// to it.
const std::string kRecordHeader =
    "roll_mm\tcore_mm\tthickness_um\tlength_m\twraps\tarea_m2\tweight_kg\trun_time_min\n";

INSTANTIATE_TEST_SUITE_P(
    Named, RollcalcOutput,
    testing::Values(
        // The four targets give the positional form's texts.
        OutputCase{"Roll", {"--core", "76", "--thickness", "25", "--length", "3000"}, 0, "318.23\n", ""},
        OutputCase{"Core", {"--roll=318.23", "--thickness=25", "--length=3000"}, 0, "76.01\n", ""},
        OutputCase{"Thickness", {"--length", "3000", "--core", "76", "--roll", "318.23"}, 0, "25\n", ""},
        OutputCase{"Length", {"--roll", "318.23", "--core", "76", "--thickness", "25"}, 0, "3000.04\n", ""},
        // Units: d 3 in = 76.2 mm, t 1 mil = 25.4 um, L 3000 ft = 914.4 m;
        // D = √(914.4 × 25.4 × 4 ÷ π + 76.2²) = √(29572.4… + 5806.44) = 188.09
        OutputCase{"Imperial", {"--core", "3in", "--thickness", "1mil", "--length", "3000ft"}, 0, "188.09\n", ""},
        // 7.6 cm, 0.025 mm and 3 km are the worked 76, 25 and 3000.
        OutputCase{"Metric", {"--core", "7.6 cm", "--thickness", "0.025mm", "--length", "3km"}, 0, "318.23\n", ""},
        // 100 ga = 1 mil = 25.4 um; 3280.84 yd = 2999.999… m;
        // D = √(2999.999… × 25.4 × 4 ÷ π + 76²) = √(97021.4… + 5776) = 320.62
        OutputCase{"GaugeAndYards", {"--core", "76mm", "--thickness", "100ga", "--length", "3280.84yd"}, 0,
                  "320.62\n", ""},
        // The Greek mu (U+03BC) and the keyboards' micro sign (U+00B5) alike.
        OutputCase{"MicroSign", {"--core", "0.076m", "--thickness", "25μm", "--length", "3000m"}, 0, "318.23\n", ""},
        OutputCase{"KeyboardMicroSign", {"--core", "76", "--thickness", "25 µm", "--length", "3000"}, 0,
                  "318.23\n", ""},
        // The spaces documents set before a unit, as pasted: no-break
        // (U+00A0), thin (U+2009) and narrow no-break (U+202F).
        OutputCase{"PastedSpacesBeforeTheUnits",
                   {"--core", "76\u00A0mm", "--thickness", "25\u2009μm", "--length", "3\u202Fkm\u00A0"}, 0,
                   "318.23\n", ""},
        // The same spaces before a number, of a value, a range's part and a
        // figure's option.
        OutputCase{"PastedSpacesBeforeTheNumbers",
                   {"--core", "\u00A076", "--thickness", "\u2009\u00A025 μm", "--length", " \u202F3000"}, 0,
                   "318.23\n", ""},
        OutputCase{"PastedSpacesInARange",
                   {"table", "--length", "\u00A01000:\u20092000:\u202F1000", "--core", "76", "--thickness",
                    "25", "--width", "\u00A01000", "--format", "csv"},
                   0,
                   "roll_mm,core_mm,thickness_um,length_m,wraps,area_m2\r\n"
                   "193.93,76,25,1000,2358.6,1000\r\n263.51,76,25,2000,3750.2,2000\r\n", ""},
        OutputCase{"InMicroSign", {"--roll", "318.23", "--core", "76", "--length", "3000", "--unit", "µm"}, 0,
                  "25\n", ""},
        OutputCase{"MicroSignRecord", {"--roll", "318.23", "--core", "76", "--length", "3000", "--unit", "µm",
                                       "--format", "csv"}, 0,
                  "roll_mm,core_mm,thickness_um,length_m,wraps\r\n318.23,76,25,3000,4844.6\r\n", ""},
        // The answer in a unit: 318.23 ÷ 25.4 = 12.52874… in; 25 ÷ 25.4 =
        // 0.98425… mil; 25 ÷ 0.254 = 98.425… ga; 3000.04 ÷ 0.3048 = 9842.650… ft;
        // ÷ 0.9144 = 3280.883… yd; ÷ 1000 = 3.00004 km; 318.23 ÷ 10 cm.
        OutputCase{"InInches", {"--core", "76", "--thickness", "25", "--length", "3000", "--unit", "in"}, 0,
                  "12.5287\n", ""},
        OutputCase{"InCentimetres", {"--core", "76", "--thickness", "25", "--length", "3000", "--unit", "cm"}, 0,
                  "31.823\n", ""},
        OutputCase{"InMil", {"--roll", "318.23", "--core", "76", "--length", "3000", "--unit", "mil"}, 0,
                  "0.9843\n", ""},
        OutputCase{"InGauge", {"--roll", "318.23", "--core", "76", "--length", "3000", "--unit", "ga"}, 0,
                  "98.43\n", ""},
        OutputCase{"InFeet", {"--roll", "318.23", "--core", "76", "--thickness", "25", "--unit", "ft"}, 0,
                  "9842.65\n", ""},
        OutputCase{"InYards", {"--roll", "318.23", "--core", "76", "--thickness", "25", "--unit", "yd"}, 0,
                  "3280.88\n", ""},
        OutputCase{"InKilometres", {"--roll", "318.23", "--core", "76", "--thickness", "25", "--unit", "km"}, 0,
                  "3.00004\n", ""},
        OutputCase{"InBaseUnit", {"--roll", "318.23", "--core", "76", "--length", "3000", "--unit", "μm"}, 0,
                  "25\n", ""},
        // As the positional form: no solution, faults.
        OutputCase{"Impossible", {"--roll", "100", "--thickness", "25", "--length", "3000"}, 0, "数値不正\n", ""},
        // L = π (D² − d²) ÷ 4t with t = 10^-4930 um: beyond the extended range.
        OutputCase{"SolveOverflows", {"--roll", "318.23", "--core", "76", "--thickness", "1e-4930"}, 3, "",
                  "浮動小数点数のｵｰﾊﾞｰﾌﾛｰ.\n"},
        // The limit of the answer holds in the quantity's own unit, whatever
        // --unit shows: 21474.83648 m is 21474836.48 mm.
        OutputCase{"LargestAnswerInMetres", {"--core", "21474.83647m", "--thickness", "25", "--length", "1e-9",
                                             "--unit", "m"}, 0, "21474.83647\n", ""},
        OutputCase{"AnswerAboveItsLimitInMetres", {"--core", "21474.83648m", "--thickness", "25", "--length",
                                                   "1e-9", "--unit", "m"}, 3, "",
                   "不正な浮動小数点数演算命令.\n"},
        // A core as small as can be: a roll wound without one, D = √(4Lt ÷ π).
        OutputCase{"NoCore", {"--core", "0", "--thickness", "25", "--length", "3000"}, 0, "309.02\n", ""},
        OutputCase{"ConversionOverflows", {"--core", "1e4932in", "--thickness", "25", "--length", "3000"}, 3, "",
                  "浮動小数点数のｵｰﾊﾞｰﾌﾛｰ.\n"},
        // A record: the worked roll with PET at 1000 mm and 300 m/min (the
        // figures are worked in arith's figure tests).
        OutputCase{"Record",
                  {"--core", "76", "--thickness", "25", "--length", "3000", "--width", "1000", "--density",
                   "PET", "--speed", "300"},
                  0, kRecordHeader + "318.23\t76\t25\t3000\t4844.6\t3000\t104.25\t10\n", ""},
        OutputCase{"RecordInOtherUnits",
                  {"--core", "76", "--thickness", "25", "--length", "3000", "--width", "1m", "--density",
                   "1390kg/m3", "--speed", "984.252ft/min"},
                  0, kRecordHeader + "318.23\t76\t25\t3000\t4844.6\t3000\t104.25\t10\n", ""},
        OutputCase{"MaterialNameAnyCase",
                  {"--core", "76", "--thickness", "25", "--length", "3000", "--width", "1000", "--density", "pet"},
                  0,
                  "roll_mm\tcore_mm\tthickness_um\tlength_m\twraps\tarea_m2\tweight_kg\n"
                  "318.23\t76\t25\t3000\t4844.6\t3000\t104.25\n",
                  ""},
        // A given unit names its column: d 3 in = 76.2 mm, D = √(95492.9… +
        // 5806.44) = 318.28; wraps (318.28 − 76.2) × 1000 ÷ 50 = 4841.6
        OutputCase{"RecordByFormat", {"--core", "3in", "--thickness", "25", "--length", "3000", "--format", "csv"}, 0,
                  "roll_mm,core_in,thickness_um,length_m,wraps\r\n318.28,3,25,3000,4841.6\r\n", ""},
        OutputCase{"RecordWithoutSolution",
                  {"--roll", "76", "--core", "76", "--length", "3000", "--speed", "300"}, 0,
                  "roll_mm\tcore_mm\tthickness_um\tlength_m\twraps\trun_time_min\n76\t76\t数値不正\t3000\t\t\n", ""},
        // The figures fault as the answer does: d² = 10^5000 overflows.
        OutputCase{"RecordFault", {"--core", "1e2500", "--thickness", "25", "--length", "3000", "--speed", "300"},
                  3, "", "浮動小数点数のｵｰﾊﾞｰﾌﾛｰ.\n"}),
    CaseName());

// Several cases break more than one rule and so fix which one is reported. Faults of single
// arguments come before the count of quantities: GivenTwice, MissingValue, UnknownOption and
// StrayArgument all lack three complete quantities, yet none expects the "give three of" text. The
// reasons also spell out the units that each option accepts, so a unit added to an option changes
// the texts here. Case names become part of the test names, so they must be unique within the
// suite and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Named, NamedFormReason,
    testing::Values(
        ReasonCase{"TwoQuantities", {"--core", "76", "--thickness", "25"},
                       "give three of --roll, --core, --thickness, --length and --weight"},
        ReasonCase{"FourQuantities", {"--roll", "1", "--core", "76", "--thickness", "25", "--length", "3"},
                       "give three of --roll, --core, --thickness, --length and --weight"},
        ReasonCase{"GivenTwice", {"--core", "76", "--core", "76", "--thickness", "25"}, "--core: given twice"},
        ReasonCase{"MissingValue", {"--core", "76", "--thickness", "25", "--length"}, "--length: needs a value"},
        ReasonCase{"UnknownOption", {"--core", "76", "--colour", "red"}, "unknown option --colour"},
        ReasonCase{"StrayArgument", {"--core", "76", "25"}, "unexpected argument '25'"},
        ReasonCase{"WrongUnitForQuantity", {"--core", "76mil", "--thickness", "25", "--length", "3000"},
                       "--core: unknown unit 'mil'; use mm, cm, m or in"},
        ReasonCase{"UnknownUnit", {"--core", "76", "--thickness", "25 furlong", "--length", "3000"},
                       "--thickness: unknown unit 'furlong'; use um, mm, mil or ga"},
        // A unit of another quantity that ends in one of this option's
        // ("m" of "um", "mm", "km", "g" of "mg") is that unit, not a number.
        ReasonCase{"ThicknessUnitForTheRoll", {"--roll", "300um", "--core", "76", "--thickness", "25"},
                   "--roll: unknown unit 'um'; use mm, cm, m or in"},
        ReasonCase{"DiameterUnitForTheLength", {"--roll", "318.23", "--core", "76", "--length", "3000mm"},
                   "--length: unknown unit 'mm'; use m, km, ft or yd"},
        ReasonCase{"LengthUnitForTheRoll", {"--roll", "300km", "--core", "76", "--thickness", "25"},
                   "--roll: unknown unit 'km'; use mm, cm, m or in"},
        ReasonCase{"ThicknessUnitForTheWidth", {"--core", "76", "--thickness", "25", "--length", "3000",
                                                "--width", "1000 um"},
                   "--width: unknown unit 'um'; use mm, cm, m, km, in, ft or yd"},
        ReasonCase{"MilligramsOfTare", {"--weight", "23.4", "--tare", "1200mg", "--thickness", "25", "--width",
                                        "1000", "--density", "PET", "--core", "76"},
                   "--tare: unknown unit 'mg'; use kg, g, t or lb"},
        ReasonCase{"ThicknessUnitInARange", {"table", "--roll", "100:300:100um", "--core", "76", "--thickness", "25"},
                   "--roll: unknown unit 'um'; use mm, cm, m or in"},
        // A no-break space before a unit is a space, whatever the unit.
        ReasonCase{"NoBreakSpaceBeforeAnUnknownUnit",
                   {"--core", "76", "--thickness", "25\u00A0furlong", "--length", "3000"},
                   "--thickness: unknown unit 'furlong'; use um, mm, mil or ga"},
        // --help and --version come alone.
        ReasonCase{"HelpWithVersion", {"--help", "--version"}, "--help takes no other arguments"},
        ReasonCase{"VersionWithAText", {"--version", "x"}, "--version takes no other arguments"},
        ReasonCase{"ShortHelpWithMore", {"-h", "1"}, "-h takes no other arguments"},
        ReasonCase{"HelpAmongOptions", {"--core", "76", "--help"}, "--help takes no other arguments"},
        ReasonCase{"AnswerUnitOfOtherKind", {"--core", "76", "--thickness", "25", "--length", "3000", "--unit",
                                                 "ft"},
                       "--unit: 'ft' is no unit of the roll diameter; use mm, cm, m or in"},
        ReasonCase{"DensityWithoutWidth", {"--core", "76", "--thickness", "25", "--length", "3000",
                                               "--density", "PET"},
                       "--density: the weight needs --width too"},
        ReasonCase{"UnknownMaterial", {"--core", "76", "--thickness", "25", "--length", "3000", "--width",
                                           "1000", "--density", "wood"},
                       "--density: 'wood' is no number and no material; rollcalc --materials lists them"},
        ReasonCase{"WidthNoNumber", {"--core", "76", "--thickness", "25", "--length", "3000", "--width",
                                     "1.0.0"},
                   "--width: no number"},
        ReasonCase{"SpeedNoNumber", {"--core", "76", "--thickness", "25", "--length", "3000", "--speed", ""},
                   "--speed: no number"},
        ReasonCase{"WrongDensityUnit", {"--core", "76", "--thickness", "25", "--length", "3000", "--width",
                                            "1000", "--density", "1.39g/l"},
                       "--density: unknown unit 'g/l'; use g/cm3 or kg/m3"},
        ReasonCase{"RangeWithoutTable", {"--roll", "100:800:50", "--core", "76", "--thickness", "25"},
                       "--roll: a range FROM:TO:STEP needs rollcalc table"},
        ReasonCase{"UnknownFormat", {"--core", "76", "--thickness", "25", "--length", "3000", "--format",
                                         "xml"},
                       "--format: use tsv, csv or json"},
        ReasonCase{"UnknownMark", {"--core", "76", "--thickness", "25", "--length", "3000", "--mark", ";"},
                       "--mark: use . or ,"},
        ReasonCase{"MaterialsWithOthers", {"--materials", "--core", "76"},
                       "--materials takes no other options"},
        ReasonCase{"BatchWithQuantity", {"--batch", "--core", "76"}, "--batch takes only --format and --mark"},
        ReasonCase{"BatchWithArgument", {"--batch", "1"}, "unexpected argument '1'"}),
    CaseName());

// The refusal of an unknown material sends the user to this list, so it must succeed with no other
// argument and print to standard output.
TEST(RollcalcMaterials, ListsNamesAndDensities) {
  ProcessResult r = Rollcalc({"--materials"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  // Each line is name, density and unit, parted by tabs, and its line end is part of the match, so
  // nothing may follow the unit. The lines are looked for one by one: their order is free, and a
  // further material does not break the test. PET's 1.39 g/cm3 is the density behind the 104.25 kg
  // in the record cases.
  for (const char* line : {"LDPE\t0.92\tg/cm3\n", "HDPE\t0.95\tg/cm3\n", "PP\t0.905\tg/cm3\n",
                           "PET\t1.39\tg/cm3\n", "PA\t1.14\tg/cm3\n", "PVC\t1.38\tg/cm3\n"}) {
    // The missing line is printed, and the loop goes on, so one run names every material that is
    // absent or has another density.
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace rollcalc_test
