// SPDX-License-Identifier: MIT
// rollcalc with the film's weight as a known quantity (--weight, --tare) and
// plies per wrap (--plies), run as a process: the questions a film store
// asks of a roll in stock, tables by weight, and every refused combination.
#include <gtest/gtest.h>

#include "tests/rollcalc/output_case.h"
#include "tests/rollcalc/rollcalc_runner.h"

namespace rollcalc_test {
namespace {

const std::string kHeader =
    "roll_mm\tcore_mm\tthickness_um\tlength_m\twraps\tarea_m2\tweight_kg\n";
// With --weight the weight as given, the core's with it (gross_kg), stands
// beside the quantities; weight_kg is the film's, net of the tare.
const std::string kWeightHeader =
    "roll_mm\tcore_mm\tthickness_um\tlength_m\tgross_kg\twraps\tarea_m2\tweight_kg\n";

// W = L × w × t × ρ × N ÷ 10^6 (kg, m, mm, um, g/cm3, plies); the derived
// length or thickness is rounded to hundredths and goes into the solve as
// shown. D = √(4 L N t ÷ π + d²) with π = 3.14159265358979.
INSTANTIATE_TEST_SUITE_P(
    Weight, RollcalcOutput,
    testing::Values(
        // 23.4 kg less the 1.2 kg core: 22.2 kg of 25 um PET at 1000 mm.
        // L = 22.2e6 ÷ (1000 × 25 × 1.39) = 22200000 ÷ 34750 = 638.8489… ->
        // 638.85 m; D = √(638.85 × 25 × 4 ÷ π + 5776) = √(20335.23 + 5776) =
        // √26111.23 = 161.5897 -> 161.59; wraps 85.59 × 1000 ÷ 50 = 1711.8;
        // area 638.85 m²; weight_kg the net 22.2.
        OutputCase{"StockRoll",
                   {"--weight", "23.4", "--tare", "1.2", "--thickness", "25", "--width", "1000",
                    "--density", "PET", "--core", "76"},
                   0, kWeightHeader + "161.59\t76\t25\t638.85\t23.4\t1711.8\t638.85\t22.2\n", ""},
        // The same in other units: 23.4 kg and 1200 g; the roll given, the
        // core solved: √(161.59² − 20335.23) = √(26111.33 − 20335.23) =
        // √5776.10 = 76.0007 -> 76.
        OutputCase{"StockRollCoreSolved",
                   {"--weight", "23.4kg", "--tare", "1200g", "--thickness", "25", "--width", "1000",
                    "--density", "PET", "--roll", "161.59"},
                   0, kWeightHeader + "161.59\t76\t25\t638.85\t23.4\t1711.8\t638.85\t22.2\n", ""},
        // The gauge check: 104.3 kg of 3000 m at 1000 mm PET. t = 104.3e6 ÷
        // (3000 × 1000 × 1.39) = 104300000 ÷ 4170000 = 25.01199… -> 25.01 um;
        // D = √(3000 × 25.01 × 4 ÷ π + 5776) = √(95531.16 + 5776) =
        // √101307.16 = 318.2879 -> 318.29; wraps 242.29 × 1000 ÷ 50.02 =
        // 4843.86 -> 4843.9.
        OutputCase{"GaugeCheck",
                   {"--weight", "104.3", "--length", "3000", "--width", "1000", "--density", "PET",
                    "--core", "76"},
                   0, kWeightHeader + "318.29\t76\t25.01\t3000\t104.3\t4843.9\t3000\t104.3\n", ""},
        // Lay-flat tubing, 2 plies of 50 um LDPE, 500 mm flat, 70 kg with a
        // 1 kg core: L = 69e6 ÷ (500 × 50 × 0.92 × 2) = 69000000 ÷ 46000 =
        // 1500 m; D = √(1500 × 2 × 50 × 4 ÷ π + 5776) = √(190985.93 + 5776) =
        // √196761.93 = 443.5785 -> 443.58; wraps 367.58 × 1000 ÷ (2 × 2 × 50)
        // = 1837.9; area 1500 × 500 ÷ 1000 = 750.
        OutputCase{"Tubing",
                   {"--weight", "70", "--tare", "1", "--thickness", "50", "--plies", "2", "--width",
                    "500", "--density", "LDPE", "--core", "76"},
                   0, kWeightHeader + "443.58\t76\t50\t1500\t70\t1837.9\t750\t69\n", ""},
        // The tubing from its length: the weight counts both plies,
        // 1500 × 500 × 50 × 0.92 × 2 ÷ 10^6 = 69 kg.
        OutputCase{"TubingByLength",
                   {"--core", "76", "--thickness", "50", "--length", "1500", "--plies", "2",
                    "--width", "500", "--density", "LDPE"},
                   0, kHeader + "443.58\t76\t50\t1500\t1837.9\t750\t69\n", ""},
        // Back from the tubing's roll: π (443.58² − 76²) = π × 190987.2164 =
        // 600002.7…; thickness per ply ÷ (4 × 1500 × 2 × 1000) × 1000 =
        // 50.0002 -> 50; length ÷ (4 × 2 × 50 ÷ 1000) ÷ 1000 = 1500.007 ->
        // 1500.01; core √(196763.22 − 190985.93) = √5777.29 = 76.008 -> 76.01.
        OutputCase{"PliesThicknessIsOnePly",
                   {"--roll", "443.58", "--core", "76", "--length", "1500", "--plies", "2"}, 0,
                   "50\n", ""},
        OutputCase{"PliesLength",
                   {"--roll", "443.58", "--core", "76", "--thickness", "50", "--plies", "2"}, 0,
                   "1500.01\n", ""},
        OutputCase{"PliesCore",
                   {"--roll", "443.58", "--thickness", "50", "--length", "1500", "--plies", "2"}, 0,
                   "76.01\n", ""},
        // In pounds and inches: 51.59 lb − 2.65 lb = 23.40083 − 1.20202 =
        // 22.19881 kg; L = 22198810.6 ÷ (1016 × 25.4 × 1.39) = 618.853 ->
        // 618.85 m; D = √(618.85 × 25.4 × 4 ÷ π + 76.2²) = √25820.23 =
        // 160.687 -> 160.69 mm = 6.32638 in -> 6.3264; wraps 84.49 × 1000 ÷
        // 50.8 = 1663.19; area 618.85 × 1016 ÷ 1000 = 628.7516 -> 628.75.
        OutputCase{"Imperial",
                   {"--weight", "51.59lb", "--tare", "2.65lb", "--thickness", "1mil", "--width",
                    "40in", "--density", "PET", "--core", "3in", "--unit", "in"},
                   0,
                   "roll_in\tcore_in\tthickness_mil\tlength_m\tgross_lb\twraps\tarea_m2\tweight_kg\n"
                   "6.3264\t3\t1\t618.85\t51.59\t1663.2\t628.75\t22.199\n",
                   ""},
        // A roll of 76 mm on no core: 20 kg makes 575.54 m, which leaves no
        // room for a core (the target has no solution).
        OutputCase{"NoSolution",
                   {"--weight", "20", "--thickness", "25", "--width", "1000", "--density", "PET",
                    "--roll", "76"},
                   0, kWeightHeader + "76\t数値不正\t25\t575.54\t20\t\t\t\n", ""},
        // JSON: numbers, and null with the field message in "error".
        OutputCase{"NoSolutionJson",
                   {"--weight", "20", "--thickness", "25", "--width", "1000", "--density", "PET",
                    "--roll", "76", "--format", "json"},
                   0,
                   "[\n{\"roll_mm\": 76, \"core_mm\": null, \"thickness_um\": 25, \"length_m\": "
                   "575.54, \"gross_kg\": 20, \"wraps\": null, \"area_m2\": null, \"weight_kg\": null, \"error\": "
                   "\"数値不正\"}\n]\n",
                   ""},
        // A table by weight: 10, 20 and 30 kg less 1.2 kg. 8.8e6 ÷ 34750 =
        // 253.237 -> 253.24 m, D = √(8060.89 + 5776) = 117.63; 18.8e6 ÷
        // 34750 = 541.007 -> 541.01, D = √(17220.97 + 5776) = 151.65;
        // 28.8e6 ÷ 34750 = 828.777 -> 828.78, D = √(26381.08 + 5776) = 179.32.
        OutputCase{"TableByWeight",
                   {"table", "--weight", "10:30:10", "--tare", "1.2", "--thickness", "25",
                    "--width", "1000", "--density", "PET", "--core", "76"},
                   0,
                   kWeightHeader + "117.63\t76\t25\t253.24\t10\t832.6\t253.24\t8.8\n"
                                   "151.65\t76\t25\t541.01\t20\t1513\t541.01\t18.8\n"
                                   "179.32\t76\t25\t828.78\t30\t2066.4\t828.78\t28.8\n",
                   ""},
        // A weight beyond any roll faults in its own row only: 1 kg gives
        // 10^6 ÷ 34750 = 28.776 -> 28.78 m, D = √(916.09 + 5776) = 81.806 ->
        // 81.81, wraps 5.81 × 1000 ÷ 50 = 116.2; 10^29 kg gives some 2.9e27
        // m, 2.9e29 hundredths: beyond the int64 range.
        OutputCase{"HugeWeightRowFaults",
                   {"table", "--weight", "1:1e29:1e29", "--thickness", "25", "--width", "1000",
                    "--density", "PET", "--core", "76"},
                   0,
                   kWeightHeader + "81.81\t76\t25\t28.78\t1\t116.2\t28.78\t1\n"
                                   "不正な浮動小数点数演算命令.\t76\t25\t\t1E29\t\t\t\n",
                   ""},
        // A table of gauges for one weight: 104.3 kg of 2900 and 3100 m.
        // t = 104300000 ÷ 4031000 = 25.8745 -> 25.87, D = √(2900 × 25.87 ×
        // 4 ÷ π + 5776) = √101298.25 = 318.2739 -> 318.27, wraps 242270 ÷
        // 51.74 = 4682.45 -> 4682.5; t = 104300000 ÷ 4309000 = 24.20515 ->
        // 24.21, D = √101333.90 = 318.3299 -> 318.33, wraps 242330 ÷ 48.42 =
        // 5004.7501 -> 5004.8.
        OutputCase{"TableOfGauges",
                   {"table", "--length", "2900:3100:200", "--weight", "104.3", "--width", "1000",
                    "--density", "PET", "--core", "76"},
                   0,
                   kWeightHeader + "318.27\t76\t25.87\t2900\t104.3\t4682.5\t2900\t104.3\n"
                                   "318.33\t76\t24.21\t3100\t104.3\t5004.8\t3100\t104.3\n",
                   ""}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Weight, NamedFormReason,
    testing::Values(
        ReasonCase{"ThicknessAndLength",
                   {"--weight", "20", "--thickness", "25", "--length", "3000", "--width", "1000",
                    "--density", "PET"},
                   "--weight: give --thickness or --length, not both: with the weight one decides "
                   "the other"},
        ReasonCase{"ThicknessAndLengthAndCore",
                   {"--weight", "20", "--thickness", "25", "--length", "3000", "--core", "76",
                    "--width", "1000", "--density", "PET"},
                   "--weight: give --thickness or --length, not both: with the weight one decides "
                   "the other"},
        ReasonCase{"RollAndCore",
                   {"--weight", "20", "--roll", "300", "--core", "76", "--width", "1000",
                    "--density", "PET"},
                   "--weight: with --roll and --core no thickness or length follows; give "
                   "--thickness or --length"},
        ReasonCase{"WithoutWidth",
                   {"--weight", "20", "--thickness", "25", "--core", "76", "--density", "PET"},
                   "--weight: needs --width and --density too"},
        ReasonCase{"WithoutDensity",
                   {"--weight", "20", "--thickness", "25", "--core", "76", "--width", "1000"},
                   "--weight: needs --width and --density too"},
        ReasonCase{"TwoQuantitiesAndWeight",
                   {"--weight", "20", "--core", "76", "--width", "1000", "--density", "PET"},
                   "give three of --roll, --core, --thickness, --length and --weight"},
        ReasonCase{"TareWithoutWeight",
                   {"--tare", "1", "--core", "76", "--thickness", "25", "--length", "3000"},
                   "--tare: the core's weight needs --weight too"},
        ReasonCase{"TareAsLargeAsWeight",
                   {"--weight", "1.2", "--tare", "1200g", "--thickness", "25", "--width", "1000",
                    "--density", "PET", "--core", "76"},
                   "--tare: the core weighs as much as the roll or more"},
        ReasonCase{"TareLarger",
                   {"--weight", "1", "--tare", "2", "--thickness", "25", "--width", "1000",
                    "--density", "PET", "--core", "76"},
                   "--tare: the core weighs as much as the roll or more"},
        ReasonCase{"TareAboveARangesWeight",
                   {"table", "--weight", "0.5:2:0.5", "--tare", "1", "--thickness", "25",
                    "--width", "1000", "--density", "PET", "--core", "76"},
                   "--tare: the core weighs as much as the roll or more"},
        ReasonCase{"TareAboveARangesLastWeight",
                   {"table", "--weight", "3:0.5:-0.5", "--tare", "1", "--thickness", "25",
                    "--width", "1000", "--density", "PET", "--core", "76"},
                   "--tare: the core weighs as much as the roll or more"},
        ReasonCase{"NegativeTare",
                   {"--weight", "20", "--tare", "-1", "--thickness", "25", "--width", "1000",
                    "--density", "PET", "--core", "76"},
                   "--tare: must be 0 or more"},
        // Less than half a gram of film is none.
        ReasonCase{"HalfAGram",
                   {"--weight", "1.2004", "--tare", "1.2", "--thickness", "25", "--width", "1000",
                    "--density", "PET", "--core", "76"},
                   "--tare: the core weighs as much as the roll or more"},
        ReasonCase{"ZeroWeight",
                   {"--weight", "0", "--thickness", "25", "--width", "1000", "--density", "PET",
                    "--core", "76"},
                   "--weight: must be more than 0"},
        ReasonCase{"WeightNoNumber",
                   {"--weight", "2.0.0", "--thickness", "25", "--width", "1000", "--density", "PET",
                    "--core", "76"},
                   "--weight: no number"},
        ReasonCase{"WeightUnit",
                   {"--weight", "20oz", "--thickness", "25", "--width", "1000", "--density", "PET",
                    "--core", "76"},
                   "--weight: unknown unit 'oz'; use kg, g, t or lb"},
        ReasonCase{"TareUnit",
                   {"--weight", "20", "--tare", "1mm", "--thickness", "25", "--width", "1000",
                    "--density", "PET", "--core", "76"},
                   "--tare: unknown unit 'mm'; use kg, g, t or lb"},
        ReasonCase{"WeightRangeWithoutTable",
                   {"--weight", "10:30:10", "--thickness", "25", "--width", "1000", "--density",
                    "PET", "--core", "76"},
                   "--weight: a range FROM:TO:STEP needs rollcalc table"},
        ReasonCase{"ZeroPlies", {"--plies", "0", "--core", "76", "--thickness", "25", "--length", "3000"},
                   "--plies: '0' is no whole number from 1 to 1000"},
        ReasonCase{"PliesNotWhole",
                   {"--plies", "1.5", "--core", "76", "--thickness", "25", "--length", "3000"},
                   "--plies: '1.5' is no whole number from 1 to 1000"},
        ReasonCase{"TooManyPlies",
                   {"--plies", "1001", "--core", "76", "--thickness", "25", "--length", "3000"},
                   "--plies: '1001' is no whole number from 1 to 1000"},
        ReasonCase{"BatchWithWeight", {"--batch", "--weight", "3"},
                   "--batch takes only --format and --mark"}),
    CaseName());

}  // namespace
}  // namespace rollcalc_test
