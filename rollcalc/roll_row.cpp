// SPDX-License-Identifier: MIT
// One row of a RollJob: the row's arithmetic (arith::ComputeTableRow), then
// its values as cells.
#include <array>
#include <optional>

#include "arith/decimal_text.h"
#include "arith/failure_text.h"
#include "arith/failures.h"
#include "arith/fixed_text.h"
#include "arith/roll_solver.h"
#include "rollcalc/column_figure.h"
#include "rollcalc/roll_job.h"

namespace rollcalc {

// FormatDecimal's text, by integer formatting when v is a whole number of
// hundredths (ExactHundredths says when that is the same text).
void RollJob::SetRangeCell(Cell& cell, arith::Extended value, std::string& text) const {
  if (const std::optional<std::int64_t> n = arith::ExactHundredths(value)) {
    return cell.SetNumber({*n, 2});
  }
  text = arith::FormatDecimal(value, request_.mark);
  cell.SetNumberText(text);
}

// The cell of column k, a quantity's: the answer, the derived quantity, or
// the given constant or range value.
void RollJob::SetQuantityCell(std::size_t k, Cell& cell, RowCells& cells) const {
  const int q = ColumnQuantity(*columns_[k].column);
  const arith::RowPlan& plan = request_.plan;
  if (q == plan.target) {
    switch (cells.status) {
      case RowStatus::kSolved: return cell.SetNumber(cells.values.answer);
      case RowStatus::kNoSolution: return cell.SetMessage(arith::kFieldMessage);
      case RowStatus::kFault: return cell.SetMessage(cells.fault_text);
    }
  }
  if (q == plan.derived) {
    if (cells.values.derived) return cell.SetNumber(*cells.values.derived);
    return cell.Clear();
  }
  SetGivenCell(request_.given[given_of_[k]], cell, cells);
}

// A given quantity's cell: its constant, or the range's value of the row.
void RollJob::SetGivenCell(const GivenQuantity& g, Cell& cell, RowCells& cells) const {
  if (!g.is_range) return cell.SetNumberText(g.text);
  if (cells.values.range_value) return SetRangeCell(cell, *cells.values.range_value, cells.range_text);
  cell.Clear();
}

void RollJob::ComputeRow(std::uint32_t i, RowCells& cells) const {
  arith::RowValues& values = cells.values;
  cells.status = RowStatus::kSolved;
  try {
    arith::ComputeTableRow(request_.plan, i, values);
    if (!values.solved) cells.status = RowStatus::kNoSolution;
  } catch (const arith::Exception& failure) {
    cells.fault_text = arith::FaultText(failure.Message());
    cells.status = RowStatus::kFault;
  }
  // Every cell is set once: a fill of all of them first costs as much as
  // the row's figures.
  cells.count = columns_.size();
  const bool figures = cells.status == RowStatus::kSolved;
  const arith::RollFigures& f = values.figures;
  for (std::size_t k = 0; k < cells.count; ++k) {
    const Column& column = *columns_[k].column;
    Cell& cell = cells.cells[k];
    if (column.value == ColumnValue::kQuantity) {
      SetQuantityCell(k, cell, cells);
      continue;
    }
    if (column.value == ColumnValue::kGross) {
      SetGivenCell(request_.given[given_of_[k]], cell, cells);
      continue;
    }
    const std::optional<arith::Rounded> figure = FigureOf(column.value, f);
    if (figures && figure) {
      cell.SetNumber(*figure);
    } else {
      cell.Clear();
    }
  }
}

}  // namespace rollcalc
