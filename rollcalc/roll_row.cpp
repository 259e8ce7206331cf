// SPDX-License-Identifier: MIT
// One row of a RollJob: the range's value, the net weight and the quantity
// it decides, the solve, the answer in its unit and the figures, each cell a
// text.
#include <array>

#include "arith/decimal_text.h"
#include "arith/failures.h"
#include "arith/film_weight.h"
#include "arith/fixed_text.h"
#include "arith/roll_solver.h"
#include "arith/value_range.h"
#include "calc/calculator.h"
#include "calc/failure_text.h"
#include "rollcalc/roll_job.h"

namespace rollcalc {
namespace {

constexpr std::size_t kFirstFigureCell = 4;
// An empty cell; a view with data, as OutBuffer copies with memcpy.
constexpr std::string_view kEmptyCell = "";

void SetEmpty(RowCells& cells, std::size_t cell) {
  cells.views[cell] = kEmptyCell;
  cells.kinds[cell] = CellKind::kEmpty;
}

void SetMessage(RowCells& cells, std::size_t cell, std::string_view text) {
  cells.views[cell] = text;
  cells.kinds[cell] = CellKind::kMessage;
}

}  // namespace

void RollJob::SetNumber(RowCells& cells, std::size_t cell, arith::Rounded value) const {
  char* const end = cells.digits[cell].data() + arith::kFixedTextMax;
  const char* start = arith::WriteFixedTextBefore(value, mark_, end);
  cells.views[cell] = {start, static_cast<std::size_t>(end - start)};
  cells.kinds[cell] = CellKind::kNumber;
}

// FormatDecimal's text, by integer formatting when v is a whole number of
// hundredths (ExactHundredths says when that is the same text).
void RollJob::SetValue(RowCells& cells, std::size_t cell, long double value) const {
  if (const std::optional<std::int64_t> n = arith::ExactHundredths(value)) {
    return SetNumber(cells, cell, {*n, 2});
  }
  cells.texts[cell] = arith::FormatDecimal(value, mark_);
  cells.views[cell] = cells.texts[cell];
  cells.kinds[cell] = CellKind::kNumber;
}

void RollJob::ComputeRow(std::uint32_t i, RowCells& cells) const {
  cells.count = column_views_.size();
  for (std::size_t c = kFirstFigureCell; c < cells.count; ++c) SetEmpty(cells, c);
  std::array<long double, kWeightQuantity + 1> base{};  // by quantity number
  const std::size_t target_cell = static_cast<std::size_t>(target_ - 1);
  SetEmpty(cells, target_cell);
  try {
    for (const GivenQuantity& g : given_) {
      const auto cell = static_cast<std::size_t>(g.quantity - 1);
      const bool shown = g.quantity != kWeightQuantity;  // weight_kg is a figure
      if (!g.is_range) {
        if (shown) {
          cells.views[cell] = g.text;
          cells.kinds[cell] = CellKind::kNumber;
        }
        base[g.quantity] = g.base;
        continue;
      }
      if (shown) SetEmpty(cells, cell);
      const long double value = arith::RangeValue(g.from, g.step, i);
      if (shown) SetValue(cells, cell, value);
      base[g.quantity] = arith::ToBaseUnit(value, *g.unit);
    }
    arith::FigureInputs inputs = figures_;
    if (derived_ != 0) {
      const auto cell = static_cast<std::size_t>(derived_ - 1);
      SetEmpty(cells, cell);
      const long double net = arith::NetWeight(base[kWeightQuantity], tare_);
      inputs.weight = net;
      const arith::Rounded derived =
          derived_ == arith::FilmLength
              ? arith::LengthFromWeight(net, *inputs.width, base[arith::FilmThickness],
                                        *inputs.density, inputs.plies)
              : arith::ThicknessFromWeight(net, *inputs.width, base[arith::FilmLength],
                                           *inputs.density, inputs.plies);
      // The solver takes the derived quantity as shown, as if typed.
      base[derived_] = arith::RoundedValue(derived);
      SetNumber(cells, cell, derived);
    }
    // A wrap holds N plies: the geometry's thickness is N × t; for the
    // thickness as the answer the length counts N times instead, so that the
    // answer is one ply's, rounded once.
    std::array<long double, 5> geometry{0, base[1], base[2], base[3], base[4]};
    if (inputs.plies != 1) {
      const int scaled = target_ == arith::FilmThickness ? arith::FilmLength : arith::FilmThickness;
      geometry[scaled] = arith::TimesPlies(geometry[scaled], inputs.plies);
    }
    std::array<long double, 3> known{};
    for (int q = 1, k = 0; q <= 4; ++q) {
      if (q != target_) known[k++] = geometry[q];
    }
    const arith::SolveOutcome outcome = arith::SolveRoll(target_, known[0], known[1], known[2]);
    const arith::Solved* solved = std::get_if<arith::Solved>(&outcome);
    if (solved == nullptr) {
      SetMessage(cells, target_cell, calc::kFieldMessage);
      cells.status = RowStatus::kNoSolution;
      return;
    }
    base[target_] = solved->v;
    if (answer_unit_ == nullptr) {
      SetNumber(cells, target_cell, {solved->n, 2});  // v's field text (ExactHundredths)
    } else {
      const long double x = arith::FromBaseUnit(solved->v, *answer_unit_);
      SetNumber(cells, target_cell, arith::RoundToDecimals(x, answer_unit_->decimals));
    }
    if (with_figures_) {
      const arith::RollFigures f = arith::ComputeRollFigures(
          {base[arith::RollDiameter], base[arith::CoreDiameter], base[arith::FilmThickness],
           base[arith::FilmLength]},
          inputs);
      std::size_t c = kFirstFigureCell;
      for (const std::optional<arith::Rounded>& figure :
           {std::optional(f.wraps), f.area, f.weight, f.run_time}) {
        if (figure) SetNumber(cells, c++, *figure);
      }
    }
    cells.status = RowStatus::kSolved;
  } catch (const arith::Exception& failure) {
    cells.texts[target_cell] = calc::FaultText(failure.Message());
    SetMessage(cells, target_cell, cells.texts[target_cell]);
    for (std::size_t c = kFirstFigureCell; c < cells.count; ++c) SetEmpty(cells, c);
    cells.status = RowStatus::kFault;
  }
}

}  // namespace rollcalc
