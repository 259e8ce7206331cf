// SPDX-License-Identifier: MIT
#include "rollcalc/usage.h"

#include <string>

#include "rollcalc/option_table.h"
#include "version.h"

namespace rollcalc {

// Supplies the fixed texts for wrong usage, help and version. The short usage and the version are
// plain literals, while the help is assembled on first use from a literal first line, a synopsis
// generated from kNamedOptions and a long literal body. Each piece ends with its own newline, so
// the pieces join without separators and the caller has none to add.
const std::string_view kShortUsage =
    "usage: rollcalc TARGET TEXT1 TEXT2 TEXT3 | rollcalc [table] --QUANTITY VALUE... |\n"
    "       rollcalc --batch [--format F] | rollcalc --materials | rollcalc --help | rollcalc --version\n";

namespace {

// The named form's synopsis from the table of its options: the quantities,
// then the options of the rows, then --unit and the figures' inputs.
std::string NamedSynopsis() {
  // Sixteen spaces, the width of "rollcalc " after its seven-space indent, so continuation lines
  // start under the first word after the program name.
  constexpr std::string_view kIndent = "                ";
  std::string quantities = "       rollcalc [table]";
  // --unit is literal text here, like --format and --mark below, so it does not follow changes to
  // the table.
  std::string rows(kIndent), figures = std::string(kIndent) + "[--unit [NAME=]U]...";
  for (const NamedOption& row : kNamedOptions) {
    const std::string option = "--" + std::string(row.name) + " " + std::string(row.metavar);
    if (row.sets == OptionSets::kQuantity) {
      // Quantities stand without brackets because the named form needs three of them; the other
      // options are optional.
      quantities += " " + option;
    } else {
      // Whatever is neither a quantity nor a figure input lands in rows, including any kind added
      // to OptionSets later.
      std::string& line = row.sets == OptionSets::kFigureInput ? figures : rows;
      // A line that holds only the indent gets no space, which keeps its first option aligned;
      // figures already holds --unit, so its options are always set apart.
      if (line.size() > kIndent.size()) line += " ";
      line += "[" + option + "]";
    }
  }
  return quantities + "\n" + rows + "\n" + figures + "\n" + std::string(kIndent) + "[--format tsv|csv|json] [--mark .|,]\n";
}

// Opens with the remaining synopsis lines, then describes the options by hand: a new row of
// kNamedOptions shows up in the synopsis by itself, but its description has to be written here.
constexpr std::string_view kHelpAfterSynopsis =
    "       rollcalc --batch [--format tsv|csv|json] [--mark .|,]\n"
    "       rollcalc --materials\n"
    "       rollcalc --help\n"
    "       rollcalc --version\n"
    "\n"
    "Computes one quantity of a wound roll from the other three, as the\n"
    "calculator's compute buttons do, and prints the text the target field\n"
    "would show: the result in hundredths of its unit, or 数値不正 when a\n"
    "text is no number or the inputs admit no solution.\n"
    "\n"
    "TARGET  1 or roll       roll diameter (mm)\n"
    "        2 or core       core diameter (mm)\n"
    "        3 or thickness  film thickness (μm)\n"
    "        4 or length     film length (m)\n"
    "TEXT1 TEXT2 TEXT3 are the other three fields in ascending order. The\n"
    "decimal mark is that of the numeric locale.\n"
    "\n"
    "--batch reads lines TARGET<TAB>TEXT1<TAB>TEXT2<TAB>TEXT3 from standard\n"
    "input (a UTF-8 byte order mark at its start is skipped) and writes one\n"
    "line for each: the field text, FAULT<TAB>message for an arithmetic\n"
    "fault, or ERROR<TAB>reason for a line not understood. --help and\n"
    "--version come alone.\n"
    "\n"
    "The named form takes three of --roll, --core, --thickness, --length and\n"
    "--weight and prints the missing quantity. A value may end in a unit: diameters mm (default),\n"
    "cm, m, in; thickness um or μm (default), mm, mil, ga; length m (default),\n"
    "km, ft, yd; a space, no-break or thin space may stand before the number\n"
    "or the unit, and a unit the option does not take is refused with those\n"
    "it takes.\n"
    "Each measure must be more than 0, the core and the tare 0 or\n"
    "more; a text that is no number is wrong usage, as in every option.\n"
    "--unit U shows a computed value in U: the answer, the length or thickness\n"
    "the weight decides, the film's weight; NAME=U (roll, core, thickness,\n"
    "length, weight) where U fits two. --width (mm, cm, m, km, in,\n"
    "ft, yd), --density (g/cm3, kg/m3, or a name of --materials) and --speed\n"
    "(m/min, ft/min) add wraps, area (m²), weight (kg) and run time (min), and\n"
    "print a header and a record in --format (tsv by default).\n"
    "--weight W (kg, g, t, lb) with --width and --density is a known quantity:\n"
    "with --thickness it gives the length, with --length the thickness (to\n"
    "hundredths, as typed), and one diameter then gives the other. --tare W is\n"
    "the core's weight, taken off W (the record shows W as gross). --plies N:\n"
    "N plies per wrap (lay-flat tubing 2), the thickness being one ply's.\n"
    "rollcalc table takes one quantity as FROM:TO:STEP (one unit at the end)\n"
    "and writes one record per step, at most 1000000. --mark sets the\n"
    "decimal mark of input and output; JSON always has the full stop and\n"
    "writes the figures as numbers, null and an \"error\" text without an answer.\n"
    "\n"
    "Exit status: 0 done; 1 read or write error; 2 wrong usage;\n"
    "3 arithmetic fault (its message on standard error).\n";

}  // namespace

std::string_view Help() {
  // Built once, on the first call; being static, the string outlives the call, so the returned
  // view stays valid. A local string would leave it dangling.
  static const std::string help = "usage: rollcalc TARGET TEXT1 TEXT2 TEXT3\n" + NamedSynopsis() + std::string(kHelpAfterSynopsis);
  return help;
}

// TAVOLINE_VERSION must expand to a string literal, since adjacent literals are joined at compile
// time.
const std::string_view kVersion = "rollcalc " TAVOLINE_VERSION "\n";

}  // namespace rollcalc
