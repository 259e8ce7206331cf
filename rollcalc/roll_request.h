// SPDX-License-Identifier: MIT
// A named request read and checked (MakeNamedRequest's work): every value
// in its unit and in the base unit, the plan of each row's arithmetic and
// the mark of the numbers written. A RollJob is made from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "arith/table_row.h"
#include "arith/units.h"

namespace rollcalc {

struct GivenQuantity {
  int quantity;             // 1..4, or kWeightQuantity
  const arith::Unit* unit;  // the unit it was given in
  // A constant: its value in the base unit and its cell text (in `unit`).
  arith::Extended base{};
  std::string text;
  // A range, in `unit`.
  bool is_range = false;
  arith::Extended from{}, step{};
  std::uint32_t rows = 1;
};

struct RollRequest {
  // The arithmetic of every row: the target, the derived quantity, the
  // tare, the answer's unit (nullptr: the base unit, the field text), the
  // figures' inputs and whether there are figures; the given constants in
  // base units and the range.
  arith::RowPlan plan;
  char mark = '.';  // of the numbers the job writes
  std::array<GivenQuantity, 3> given{};
  std::uint32_t rows = 1;
};

}  // namespace rollcalc
