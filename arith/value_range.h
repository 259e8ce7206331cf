// SPDX-License-Identifier: MIT
// A range FROM:TO:STEP of values, one per row of a table: the row count and
// the value of each row.
#pragma once

#include <cstdint>
#include <variant>

#include "arith/extended.h"

namespace arith {

inline constexpr std::uint32_t kMaxRangeRows = 1000000;

enum class RangeRefusal {
  ZeroStep,     // the step is zero
  WrongSign,    // the step leads away from TO
  TooManyRows,  // more than kMaxRangeRows rows
};

// Rows i = 0, 1, ... while FROM + i × STEP does not pass TO by more than a
// billionth of a step (so that 0.1:0.3:0.1 has its three rows despite the
// rounding of 0.1): 1 + floor((TO − FROM) ÷ STEP + 10^-9). FROM = TO gives
// one row whatever the step's sign. Leaves no fault flag set.
std::variant<std::uint32_t, RangeRefusal> CountRangeRows(Extended from, Extended to,
                                                         Extended step);

// The value of row i: i × STEP, then FROM + that, two rounded extended
// steps (never accumulated, so row i does not carry the rounding of the rows
// before it). Raises EOverflow beyond the extended range.
Extended RangeValue(Extended from, Extended step, std::uint32_t i);

}  // namespace arith
