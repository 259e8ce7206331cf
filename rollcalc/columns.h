// SPDX-License-Identifier: MIT
// The columns of rollcalc's records, in the order they are written: the four
// quantities, the gross weight, then the figures. A job's headers, every
// row, the planner's record and chart read this table, a row's capacity is
// its size, and a record has each column whose condition holds.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "rollcalc/option_table.h"

namespace rollcalc {

// Where a column's value comes from.
enum class ColumnValue {
  kQuantity,  // the quantity of `option` (1..4): given, the range's, derived or the answer
  kGross,     // the weight as given, with the core, in its unit (a weight table's steps)
  kWraps,     // arith::RollFigures::wraps
  kArea,      // arith::RollFigures::area
  kWeight,    // arith::RollFigures::weight (the given weight, net, when there is one)
  kRunTime,   // arith::RollFigures::run_time
};

// When a record has the column.
enum class ColumnWhen {
  kAlways,
  kWithFigures,  // a record of figures, not the answer alone
  kWithWidth,    // and --width
  kWithDensity,  // and --density
  kWithSpeed,    // and --speed
  kWithWeight,   // --weight
};

struct Column {
  // The header is "<name>_<unit>", or the name alone without a unit. A
  // quantity's name is its option's and its unit the one it is given or
  // answered in, the gross weight's the unit of the weight as given:
  // decided by each job.
  std::string_view name;
  std::string_view unit;
  ColumnValue value;
  std::optional<Option> option;  // whose value a quantity's or the gross weight's column shows
  ColumnWhen when;
  // What the planner calls the column; empty: the caption of `option`'s
  // field (a quantity as its field, the gross weight as the scale's reading
  // the weight field holds).
  std::string_view own_caption;
};

inline constexpr auto kColumns = std::to_array<Column>({
    {OptionName(Option::kRoll), "", ColumnValue::kQuantity, Option::kRoll, ColumnWhen::kAlways, ""},
    {OptionName(Option::kCore), "", ColumnValue::kQuantity, Option::kCore, ColumnWhen::kAlways, ""},
    {OptionName(Option::kThickness), "", ColumnValue::kQuantity, Option::kThickness, ColumnWhen::kAlways, ""},
    {OptionName(Option::kLength), "", ColumnValue::kQuantity, Option::kLength, ColumnWhen::kAlways, ""},
    {"gross", "", ColumnValue::kGross, Option::kWeight, ColumnWhen::kWithWeight, ""},
    {"wraps", "", ColumnValue::kWraps, std::nullopt, ColumnWhen::kWithFigures, "巻数"},
    {"area", "m2", ColumnValue::kArea, std::nullopt, ColumnWhen::kWithWidth, "面積"},
    {"weight", "kg", ColumnValue::kWeight, std::nullopt, ColumnWhen::kWithDensity, "フィルム正味重量"},
    {"run_time", "min", ColumnValue::kRunTime, std::nullopt, ColumnWhen::kWithSpeed, "巻取り時間"},
});

inline constexpr std::size_t kColumnCount = kColumns.size();

// The quantity 1..4 a column of kQuantity shows.
constexpr int ColumnQuantity(const Column& column) { return OptionRow(*column.option).quantity; }

// What the planner calls the column.
constexpr std::string_view ColumnCaption(const Column& column) {
  return column.own_caption.empty() && column.option ? OptionRow(*column.option).caption : column.own_caption;
}

namespace column_table_checks {

consteval bool ColumnsComplete() {
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    const Column& column = kColumns[i];
    if (column.name.empty()) throw "a column without its name";
    if (ColumnCaption(column).empty()) throw "a column without its caption on the planner";
    const bool of_option = column.value == ColumnValue::kQuantity || column.value == ColumnValue::kGross;
    if (of_option != column.option.has_value()) throw "a quantity's or the gross weight's column without its option";
    if (column.value == ColumnValue::kQuantity) {
      const NamedOption& row = OptionRow(*column.option);
      if (row.sets != OptionSets::kQuantity || row.quantity > arith::FilmLength)
        throw "a quantity's column of no quantity of the solver";
      if (column.when != ColumnWhen::kAlways) throw "a quantity's column not always present";
    }
    for (std::size_t j = i + 1; j < kColumns.size(); ++j) {
      if (column.name == kColumns[j].name) throw "two columns of the same name";
      if (column.value == ColumnValue::kQuantity && column.option == kColumns[j].option)
        throw "two columns of one quantity";
    }
  }
  for (int q = arith::RollDiameter; q <= arith::FilmLength; ++q) {
    bool found = false;
    for (const Column& column : kColumns) found = found || (column.value == ColumnValue::kQuantity && ColumnQuantity(column) == q);
    if (!found) throw "a quantity of the solver without its column";
  }
  return true;
}
static_assert(ColumnsComplete());

}  // namespace column_table_checks

}  // namespace rollcalc
