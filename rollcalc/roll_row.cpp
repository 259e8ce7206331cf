// SPDX-License-Identifier: MIT
// One row of a RollJob: the row's arithmetic (arith::ComputeTableRow), then
// its values as cells.
#include <array>

#include "arith/decimal_text.h"
#include "arith/failures.h"
#include "arith/fixed_text.h"
#include "arith/roll_solver.h"
#include "calc/calculator.h"
#include "calc/failure_text.h"
#include "rollcalc/roll_job.h"

namespace rollcalc {

// FormatDecimal's text, by integer formatting when v is a whole number of
// hundredths (ExactHundredths says when that is the same text).
Cell RollJob::RangeCell(long double value, std::string& text) const {
  if (const std::optional<std::int64_t> n = arith::ExactHundredths(value)) {
    return Cell::Number({*n, 2});
  }
  text = arith::FormatDecimal(value, mark_);
  return Cell::NumberText(text);
}

void RollJob::ComputeRow(std::uint32_t i, RowCells& cells) const {
  arith::RowValues values;
  cells.status = RowStatus::kSolved;
  try {
    arith::ComputeTableRow(plan_, i, values);
    if (!values.solved) cells.status = RowStatus::kNoSolution;
  } catch (const arith::Exception& failure) {
    cells.fault_text = calc::FaultText(failure.Message());
    cells.status = RowStatus::kFault;
  }
  cells.count = column_views_.size();
  std::array<Cell, kMaxCells>& c = cells.cells;
  c.fill(Cell{});
  for (const GivenQuantity& g : given_) {
    if (g.quantity > arith::FilmLength) continue;  // the weight shows as a figure
    Cell& cell = c[static_cast<std::size_t>(g.quantity - 1)];
    if (!g.is_range) {
      cell = Cell::NumberText(g.text);
    } else if (values.range_value) {
      cell = RangeCell(*values.range_value, cells.range_text);
    }
  }
  if (values.derived) c[static_cast<std::size_t>(derived_ - 1)] = Cell::Number(*values.derived);
  Cell& answer = c[static_cast<std::size_t>(target_ - 1)];
  switch (cells.status) {
    case RowStatus::kSolved: answer = Cell::Number(values.answer); break;
    case RowStatus::kNoSolution: answer = Cell::Message(calc::kFieldMessage); return;
    case RowStatus::kFault: answer = Cell::Message(cells.fault_text); return;
  }
  if (!with_figures_) return;
  const arith::RollFigures& f = values.figures;
  std::size_t k = arith::FilmLength;
  for (const std::optional<arith::Rounded>& figure : {std::optional(f.wraps), f.area, f.weight, f.run_time}) {
    if (figure) c[k++] = Cell::Number(*figure);
  }
}

}  // namespace rollcalc
