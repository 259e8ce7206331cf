// SPDX-License-Identifier: MIT
// One row of a RollJob: the range's value, the solve, the answer in its
// unit and the figures, each cell a text.
#include "rollcalc/roll_job.h"

#include <array>

#include "arith/decimal_text.h"
#include "arith/failures.h"
#include "arith/field_compute.h"
#include "calc/calculator.h"
#include "arith/fixed_text.h"
#include "arith/roll_solver.h"
#include "arith/value_range.h"
#include "calc/failure_text.h"

namespace rollcalc {
namespace {

constexpr std::size_t kFirstFigureCell = 4;
// An empty cell; a view with data, as OutBuffer copies with memcpy.
constexpr std::string_view kEmptyCell = "";

// The answer's text in its unit: the field text in the base unit, else
// v ÷ factor rounded to the unit's decimals.
std::string AnswerText(long double v, const arith::Unit* unit, char mark) {
  if (unit == nullptr) return arith::FormatDecimal(v, mark);
  const long double x = arith::FromBaseUnit(v, *unit);
  return arith::FixedText(arith::RoundToDecimals(x, unit->decimals), mark);
}

}  // namespace

void RollJob::ComputeRow(std::uint32_t i, RowCells& cells) const {
  cells.count = column_views_.size();
  for (std::size_t c = kFirstFigureCell; c < cells.count; ++c) cells.views[c] = kEmptyCell;
  std::array<long double, 5> base{};  // by quantity number
  const std::size_t target_cell = static_cast<std::size_t>(target_ - 1);
  try {
    for (const GivenQuantity& g : given_) {
      const std::size_t cell = static_cast<std::size_t>(g.quantity - 1);
      if (!g.is_range) {
        cells.views[cell] = g.text;
        base[g.quantity] = g.base;
        continue;
      }
      cells.views[cell] = kEmptyCell;
      const long double value = arith::RangeValue(g.from, g.step, i);
      cells.texts[cell] = arith::FormatDecimal(value, mark_);
      cells.views[cell] = cells.texts[cell];
      base[g.quantity] = arith::ToBaseUnit(value, *g.unit);
    }
    const arith::SolveOutcome outcome =
        arith::SolveRoll(target_, base[given_[0].quantity], base[given_[1].quantity],
                         base[given_[2].quantity]);
    const arith::Solved* solved = std::get_if<arith::Solved>(&outcome);
    if (solved == nullptr) {
      cells.views[target_cell] = calc::kFieldMessage;
      cells.status = RowStatus::kNoSolution;
      return;
    }
    base[target_] = solved->v;
    cells.texts[target_cell] = AnswerText(solved->v, answer_unit_, mark_);
    cells.views[target_cell] = cells.texts[target_cell];
    if (with_figures_) {
      const arith::RollFigures f = arith::ComputeRollFigures(
          {base[arith::RollDiameter], base[arith::CoreDiameter], base[arith::FilmThickness],
           base[arith::FilmLength]},
          figures_);
      std::size_t c = kFirstFigureCell;
      for (const std::optional<arith::Rounded>& figure :
           {std::optional(f.wraps), f.area, f.weight, f.run_time}) {
        if (!figure) continue;
        cells.texts[c] = arith::FixedText(*figure, mark_);
        cells.views[c] = cells.texts[c];
        ++c;
      }
    }
    cells.status = RowStatus::kSolved;
  } catch (const arith::Exception& failure) {
    cells.texts[target_cell] = calc::FaultText(failure.Message());
    cells.views[target_cell] = cells.texts[target_cell];
    for (std::size_t c = kFirstFigureCell; c < cells.count; ++c) cells.views[c] = kEmptyCell;
    cells.status = RowStatus::kFault;
  }
}

}  // namespace rollcalc
