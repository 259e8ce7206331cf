// SPDX-License-Identifier: MIT
// Why rollcalc refuses a request: the kind of refusal, the option at fault
// (so that a form can show the message beside its field) and the texts the
// message names. The words of each kind, in English (rollcalc's own) and in
// Japanese (the planner's), stand in one table (refusal_texts.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rollcalc {

// In the order of the message table. "{n}" in a text stands for the n-th
// value of the refusal.
enum class RefusalKind {
  // The command line's words.
  kExpectedFourTexts,
  kBadTarget,
  kTakesNothingElse,   // {1} --help, -h or --version
  kUnexpectedArgument, // {1} the argument
  kUnknownOption,      // {1} the option's name
  kGivenTwice,
  kNeedsValue,
  kFormatChoice,
  kMarkChoice,
  kMaterialsAlone,
  kBatchAlone,
  // Which quantities go together.
  kThreeQuantities,
  kThicknessOrLength,
  kWeightNeedsWidthAndDensity,
  kWeightWithBothDiameters,
  kTareNeedsWeight,
  kDensityNeedsWidth,
  // Ranges and tables.
  kRangeNeedsTable,
  kOneRange,
  kTableNeedsRange,
  kRangeForm,
  kRangeOneUnit,
  kRangeZeroStep,
  kRangeStepAway,
  kRangeTooManyRows,  // {1} the most rows
  // The values.
  kNoNumber,
  kUnknownUnit,        // {1} the unit as given, {2} the units that fit
  kNoNumberNoMaterial, // {1} the text
  kPliesNotWhole,      // {1} the text, {2} the most plies
  kMoreThanZero,
  kZeroOrMore,
  kRangeMoreThanZero,
  kRangeZeroOrMore,
  kCoreAsHeavy,
  kFilmWeighsNothing,
  // --unit.
  kUnitNotComputed,  // {1} the name as given, {2} the quantities computed
  kNoUnitOf,         // {1} the unit, {2} the quantities asked
  kNoUnitOfUse,      // {1} the unit, {2} the quantity asked, {3} its units
  kUnitFitsSeveral,  // {1} the unit, {2} the quantities it fits, {3} the choices
  kTwoUnits,         // {1} the quantity
  kCount  // not a refusal: the number of kinds, last
};

enum class Language { kEnglish, kJapanese };

// A word a message names in each language ("the roll diameter",
// "巻き外径"), or a text as the user gave it, the same in both.
struct RefusalWord {
  std::string english, japanese;
};

// One value of a message: one word, or a list joined as each language
// joins choices ("mm, cm, m or in"), things together ("a and b") or names
// alone ("roll, length").
enum class ListJoin { kOr, kAnd, kList };
struct RefusalValue {
  std::vector<RefusalWord> words;
  ListJoin join = ListJoin::kOr;
};

// A text as given ("furlong", "1000"): the same in both languages.
RefusalValue Given(std::string_view text);
// Names as given, joined: "mm, cm, m or in".
RefusalValue GivenList(const std::vector<std::string>& names, ListJoin join = ListJoin::kOr);

// The message of `kind` with its values, in `language`.
std::string RefusalText(RefusalKind kind, const std::vector<RefusalValue>& values, Language language);

struct Refusal {
  RefusalKind kind{};
  std::string option;  // without "--" ("thickness"); empty: the request as a whole
  std::vector<RefusalValue> values;
  std::string message;  // the English text: "must be more than 0"

  std::string Text(Language language) const { return RefusalText(kind, values, language); }

  // The text rollcalc prints after "rollcalc: ": "--thickness: must be more
  // than 0", or the message alone.
  std::string Reason() const {
    return option.empty() ? message : "--" + option + ": " + message;
  }
};

Refusal RefuseOption(std::string_view option, RefusalKind kind, std::vector<RefusalValue> values = {});
Refusal RefuseRequest(RefusalKind kind, std::vector<RefusalValue> values = {});

}  // namespace rollcalc
