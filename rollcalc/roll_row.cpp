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
void RollJob::SetRangeCell(Cell& cell, arith::Extended value, std::string& text) const {
  if (const std::optional<std::int64_t> n = arith::ExactHundredths(value)) {
    return cell.SetNumber({*n, 2});
  }
  text = arith::FormatDecimal(value, mark_);
  cell.SetNumberText(text);
}

void RollJob::ComputeRow(std::uint32_t i, RowCells& cells) const {
  arith::RowValues& values = cells.values;
  cells.status = RowStatus::kSolved;
  try {
    arith::ComputeTableRow(plan_, i, values);
    if (!values.solved) cells.status = RowStatus::kNoSolution;
  } catch (const arith::Exception& failure) {
    cells.fault_text = calc::FaultText(failure.Message());
    cells.status = RowStatus::kFault;
  }
  // Every cell is set once: a fill of all of them first costs as much as
  // the row's figures.
  cells.count = column_views_.size();
  std::array<Cell, kMaxCells>& c = cells.cells;
  for (const GivenQuantity& g : given_) {
    if (g.quantity > arith::FilmLength) continue;  // the weight shows as a figure
    Cell& cell = c[static_cast<std::size_t>(g.quantity - 1)];
    if (!g.is_range) {
      cell.SetNumberText(g.text);
    } else if (values.range_value) {
      SetRangeCell(cell, *values.range_value, cells.range_text);
    } else {
      cell.Clear();
    }
  }
  if (plan_.derived != 0) {
    Cell& cell = c[static_cast<std::size_t>(plan_.derived - 1)];
    if (values.derived) {
      cell.SetNumber(*values.derived);
    } else {
      cell.Clear();
    }
  }
  Cell& answer = c[static_cast<std::size_t>(plan_.target - 1)];
  std::size_t k = arith::FilmLength;
  switch (cells.status) {
    case RowStatus::kSolved: answer.SetNumber(values.answer); break;
    case RowStatus::kNoSolution: answer.SetMessage(calc::kFieldMessage); break;
    case RowStatus::kFault: answer.SetMessage(cells.fault_text); break;
  }
  if (cells.status == RowStatus::kSolved && plan_.with_figures) {
    const arith::RollFigures& f = values.figures;
    c[k++].SetNumber(f.wraps);
    for (const std::optional<arith::Rounded>* figure : {&f.area, &f.weight, &f.run_time}) {
      if (*figure) c[k++].SetNumber(**figure);
    }
  }
  for (; k < cells.count; ++k) c[k].Clear();
}

}  // namespace rollcalc
