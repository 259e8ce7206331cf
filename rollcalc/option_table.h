// SPDX-License-Identifier: MIT
// The named options that take a measure or a count, one row each, in the
// order the planner shows its fields. Everything that names such an option
// reads it here: the parser, the request's rules (the unit kind, the least
// value, what the value sets), the help's synopsis, the planner's fields and
// the tests that hold the manual page to the table. A row left half done
// does not build (the checks at the end say what is missing).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "arith/roll_figures.h"
#include "arith/roll_solver.h"
#include "arith/table_row.h"
#include "arith/units.h"

namespace rollcalc {

// The options by row of kNamedOptions.
enum class Option : unsigned char {
  kRoll, kCore, kThickness, kLength, kWeight, kTare, kPlies, kWidth, kDensity, kSpeed,
  kCount  // not an option: the number of rows, last
};

// What an option's value sets.
enum class OptionSets : unsigned char {
  kQuantity,     // quantity `quantity`: one of the five of which three are given
  kTare,         // the core's weight, taken off the weight
  kPlies,        // the plies of each wrap: a count, no unit
  kFigureInput,  // an input of the figures (`figure`): the record gains its columns
};

// The least value of an option's measure: no roll has a negative one, and
// a roll, a film thickness or length, a width, a density or a speed of 0
// admits no roll; a roll may be wound without a core, a core weigh nothing.
enum class Least : unsigned char { kNone, kAboveZero, kZero };

struct NamedOption {
  Option option;
  std::string_view name;  // rollcalc's option, without "--"
  OptionSets sets;
  int quantity;  // 1..5 (arith::kFilmWeight) for a quantity, else 0
  std::optional<arith::Extended> arith::FigureInputs::*figure;  // a figure's input, else nullptr
  std::optional<arith::UnitKind> kind;  // the units it takes; none for a count
  Least least;                          // kNone for a count only
  std::string_view metavar;             // the value in the synopsis: "--roll D"
  std::string_view caption;             // the planner's caption before its field
  // What a refusal calls a quantity, in each language.
  std::string_view title_english, title_japanese;
  bool materials;  // a film's name may stand for the value
};

inline constexpr auto kNamedOptions = std::to_array<NamedOption>({
    {Option::kRoll, "roll", OptionSets::kQuantity, arith::RollDiameter, nullptr, arith::UnitKind::Diameter,
     Least::kAboveZero, "D", "巻き外径", "the roll diameter", "巻き外径", false},
    {Option::kCore, "core", OptionSets::kQuantity, arith::CoreDiameter, nullptr, arith::UnitKind::Diameter,
     Least::kZero, "D", "コア外径", "the core diameter", "コア外径", false},
    {Option::kThickness, "thickness", OptionSets::kQuantity, arith::FilmThickness, nullptr,
     arith::UnitKind::Thickness, Least::kAboveZero, "T", "フィルム厚さ（1枚）", "the film thickness", "フィルム厚さ",
     false},
    {Option::kLength, "length", OptionSets::kQuantity, arith::FilmLength, nullptr, arith::UnitKind::Length,
     Least::kAboveZero, "L", "フィルム長さ", "the film length", "フィルム長さ", false},
    {Option::kWeight, "weight", OptionSets::kQuantity, arith::kFilmWeight, nullptr, arith::UnitKind::Weight,
     Least::kAboveZero, "W", "重量（計量値）", "the film weight", "フィルム重量", false},
    {Option::kTare, "tare", OptionSets::kTare, 0, nullptr, arith::UnitKind::Weight, Least::kZero, "W",
     "コア重量（風袋）", "", "", false},
    {Option::kPlies, "plies", OptionSets::kPlies, 0, nullptr, std::nullopt, Least::kNone, "N", "枚数（プライ）", "", "",
     false},
    {Option::kWidth, "width", OptionSets::kFigureInput, 0, &arith::FigureInputs::width, arith::UnitKind::Width,
     Least::kAboveZero, "W", "幅", "", "", false},
    {Option::kDensity, "density", OptionSets::kFigureInput, 0, &arith::FigureInputs::density,
     arith::UnitKind::Density, Least::kAboveZero, "G|MATERIAL", "密度・材質", "", "", true},
    {Option::kSpeed, "speed", OptionSets::kFigureInput, 0, &arith::FigureInputs::speed, arith::UnitKind::Speed,
     Least::kAboveZero, "S", "ライン速度", "", "", false},
});

inline constexpr std::size_t kOptionCount = kNamedOptions.size();
static_assert(kOptionCount == static_cast<std::size_t>(Option::kCount), "a row of kNamedOptions for each Option");

constexpr const NamedOption& OptionRow(Option option) { return kNamedOptions[static_cast<std::size_t>(option)]; }
constexpr std::string_view OptionName(Option option) { return OptionRow(option).name; }

// The film's weight, a known quantity beside the four of the solver.
inline constexpr int kWeightQuantity = arith::kFilmWeight;

// The option of quantity 1..5.
constexpr Option QuantityOption(int quantity) {
  for (const NamedOption& row : kNamedOptions) {
    if (row.sets == OptionSets::kQuantity && row.quantity == quantity) return row.option;
  }
  throw "no option sets this quantity";
}

// The option name of quantity 1..5: roll, core, thickness, length, weight.
constexpr std::string_view QuantityName(int quantity) { return OptionName(QuantityOption(quantity)); }

// The option called `name`, or nothing.
constexpr std::optional<Option> FindOption(std::string_view name) {
  for (const NamedOption& row : kNamedOptions) {
    if (row.name == name) return row.option;
  }
  return std::nullopt;
}

namespace option_table_checks {

// The option's name as a template argument: the compiler's message on a
// row's check names the row ("RowComplete<OptionNamed<6>{"speed"}>").
template <std::size_t N>
struct OptionNamed {
  char text[N]{};
};
template <std::size_t I>
consteval auto NameOfRow() {
  OptionNamed<kNamedOptions[I].name.size() + 1> named{};
  for (std::size_t i = 0; i < kNamedOptions[I].name.size(); ++i) named.text[i] = kNamedOptions[I].name[i];
  return named;
}

// Each check throws what a row misses, so the compiler's message says it.
template <OptionNamed>
consteval bool RowComplete(const NamedOption& row, std::size_t index) {
  if (static_cast<std::size_t>(row.option) != index) throw "a row of kNamedOptions out of the order of Option";
  if (row.name.empty()) throw "a named option without its name";
  if (row.metavar.empty()) throw "a named option without the value its synopsis shows";
  if (row.caption.empty()) throw "a named option without its caption on the planner";
  if (row.sets == OptionSets::kPlies) {
    if (row.kind || row.least != Least::kNone) throw "a count with a unit kind or a least value";
    return true;
  }
  if (!row.kind) throw "a measure without its unit kind";
  if (row.least == Least::kNone) throw "a measure without its least value";
  if ((row.sets == OptionSets::kQuantity) != (row.quantity != 0)) throw "a quantity without its number";
  if (row.sets == OptionSets::kQuantity && (row.title_english.empty() || row.title_japanese.empty()))
    throw "a quantity without its titles";
  if ((row.sets == OptionSets::kFigureInput) != (row.figure != nullptr)) throw "a figure's input without its figure";
  return true;
}

template <std::size_t... I>
consteval bool RowsComplete(std::index_sequence<I...>) {
  return (RowComplete<NameOfRow<I>()>(kNamedOptions[I], I) && ...);
}

consteval bool TableComplete() {
  RowsComplete(std::make_index_sequence<kNamedOptions.size()>{});
  for (std::size_t i = 0; i < kNamedOptions.size(); ++i) {
    for (std::size_t j = i + 1; j < kNamedOptions.size(); ++j) {
      if (kNamedOptions[i].name == kNamedOptions[j].name) throw "two named options of one name";
    }
  }
  for (int q = 1; q <= kWeightQuantity; ++q) {
    int options = 0;
    for (const NamedOption& row : kNamedOptions) options += row.sets == OptionSets::kQuantity && row.quantity == q;
    if (options != 1) throw "a quantity set by no option, or by two";
  }
  return true;
}
static_assert(TableComplete());

}  // namespace option_table_checks

}  // namespace rollcalc
