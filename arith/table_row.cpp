// SPDX-License-Identifier: MIT
#include "arith/table_row.h"

#include "arith/checked_steps.h"
#include "arith/figure_steps.h"
#include "arith/film_weight.h"
#include "arith/solve_steps.h"

namespace arith {
namespace {

template <class Step>
void RowSteps(const RowPlan& plan, std::uint32_t i, RowValues& out) {
  std::array<long double, kFilmWeight + 1> q = plan.base;
  if (plan.range != 0) {
    long double v = Step::Mul(static_cast<long double>(i), plan.step);
    v = Step::Add(plan.from, v);
    out.range_value = v;
    q[plan.range] = Step::Mul(v, plan.range_unit->factor);
  }
  const FigureInputs& in = plan.figures;
  std::optional<long double> net;
  if (plan.derived != 0) {
    net = Step::Sub(q[kFilmWeight], plan.tare);
    const long double x =
        plan.derived == FilmLength
            ? steps::FromWeight<Step>(*net, *in.width, q[FilmThickness], *in.density, in.plies)
            : steps::FromWeight<Step>(*net, q[FilmLength], *in.width, *in.density, in.plies);
    const Rounded derived = steps::Round<Step>(x, kDerivedDecimals);
    out.derived = derived;
    q[plan.derived] = steps::Value<Step>(derived);
  }
  // A wrap holds N plies: the geometry's thickness is N × t; for the
  // thickness as the answer the length counts N times instead, so that the
  // answer is one ply's, rounded once.
  std::array<long double, 5> geometry{0, q[1], q[2], q[3], q[4]};
  if (in.plies != 1) {
    const int scaled = plan.target == FilmThickness ? FilmLength : FilmThickness;
    geometry[scaled] = Step::Mul(geometry[scaled], in.plies);
  }
  std::array<long double, 3> known{};
  for (int k = 0, n = 1; n <= 4; ++n) {
    if (n != plan.target) known[k++] = geometry[n];
  }
  const SolveOutcome outcome = steps::Solve<Step>(plan.target, known[0], known[1], known[2]);
  const Solved* solved = std::get_if<Solved>(&outcome);
  if (solved == nullptr) return;
  out.solved = true;
  q[plan.target] = solved->v;
  if (plan.answer_unit == nullptr) {
    out.answer = {solved->n, 2};  // v's field text (see ExactHundredths)
  } else {
    const long double x = Step::Div(solved->v, plan.answer_unit->factor);
    out.answer = steps::Round<Step>(x, plan.answer_unit->decimals);
  }
  if (plan.with_figures) {
    out.figures = steps::Figures<Step>({q[RollDiameter], q[CoreDiameter], q[FilmThickness], q[FilmLength]},
                                       in, net);
  }
}

}  // namespace

void ComputeTableRow(const RowPlan& plan, std::uint32_t i, RowValues& values) {
  values = {};
  TestedOnce([&](auto step) {
    values = {};
    RowSteps<decltype(step)>(plan, i, values);
    return 0;
  });
}

}  // namespace arith
