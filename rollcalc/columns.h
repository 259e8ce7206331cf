// SPDX-License-Identifier: MIT
// The columns of rollcalc's records, in the order they are written: the four
// quantities, the gross weight, then the figures. The header and every row read this table,
// a row's capacity is its size, and a record has each column whose
// condition holds.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace rollcalc {

// Where a column's value comes from.
enum class ColumnValue {
  kQuantity,  // quantity `quantity` (1..4): given, the range's, derived or the answer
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
  // quantity's name is its option's (QuantityName) and its unit the one it
  // is given or answered in, decided by each job.
  std::string_view name;
  std::string_view unit;
  ColumnValue value;
  int quantity;  // 1..4 for kQuantity, else 0
  ColumnWhen when;
};

inline constexpr auto kColumns = std::to_array<Column>({
    {"roll", "", ColumnValue::kQuantity, 1, ColumnWhen::kAlways},
    {"core", "", ColumnValue::kQuantity, 2, ColumnWhen::kAlways},
    {"thickness", "", ColumnValue::kQuantity, 3, ColumnWhen::kAlways},
    {"length", "", ColumnValue::kQuantity, 4, ColumnWhen::kAlways},
    {"gross", "", ColumnValue::kGross, 0, ColumnWhen::kWithWeight},
    {"wraps", "", ColumnValue::kWraps, 0, ColumnWhen::kWithFigures},
    {"area", "m2", ColumnValue::kArea, 0, ColumnWhen::kWithWidth},
    {"weight", "kg", ColumnValue::kWeight, 0, ColumnWhen::kWithDensity},
    {"run_time", "min", ColumnValue::kRunTime, 0, ColumnWhen::kWithSpeed},
});

inline constexpr std::size_t kColumnCount = kColumns.size();

// Quantity q's column is column q - 1: a row's cell of a quantity is found
// by its number.
constexpr bool QuantitiesLeadInOrder() {
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    const bool quantity = kColumns[i].value == ColumnValue::kQuantity;
    if (quantity != (i < 4)) return false;
    if (quantity && (kColumns[i].quantity != static_cast<int>(i) + 1 || kColumns[i].when != ColumnWhen::kAlways))
      return false;
  }
  return true;
}
static_assert(QuantitiesLeadInOrder(), "the columns begin with the quantities 1 to 4, always present");

constexpr bool NamesDiffer() {
  for (std::size_t i = 0; i < kColumns.size(); ++i)
    for (std::size_t j = i + 1; j < kColumns.size(); ++j)
      if (kColumns[i].name == kColumns[j].name) return false;
  return true;
}
static_assert(NamesDiffer(), "two columns of the same name");

}  // namespace rollcalc
