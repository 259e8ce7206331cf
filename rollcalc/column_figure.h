// SPDX-License-Identifier: MIT
// The figure a column of figures shows, from a row's figures: the one place
// where a ColumnValue meets its member of arith::RollFigures (a row's cells
// and the backends' comparison of the figures' bits read it).
#pragma once

#include <optional>

#include "arith/roll_figures.h"
#include "rollcalc/columns.h"

namespace rollcalc {

// The figure of `value` in `f`; nothing for a column of no figure (a
// quantity, the gross weight) or a figure the row has not.
inline std::optional<arith::Rounded> FigureOf(ColumnValue value, const arith::RollFigures& f) {
  switch (value) {
    case ColumnValue::kQuantity:
    case ColumnValue::kGross: return std::nullopt;
    case ColumnValue::kWraps: return f.wraps;
    case ColumnValue::kArea: return f.area;
    case ColumnValue::kWeight: return f.weight;
    case ColumnValue::kRunTime: return f.run_time;
  }
  return std::nullopt;
}

}  // namespace rollcalc
