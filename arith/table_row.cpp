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
  // Each member is set where its step is reached; a whole reset of `out`
  // costs more than the row's arithmetic.
  out.range_value.reset();
  out.derived.reset();
  out.solved = false;
  // Each quantity by number: the plan's constant, or a value of this row.
  // (Pointers, not copies: an extended value moves through memory slowly.)
  std::array<const Extended*, kFilmWeight + 1> q{};
  for (std::size_t n = 1; n < q.size(); ++n) q[n] = &plan.base[n];
  Extended range_base, derived_value, scaled, solved_value;
  if (plan.range != 0) {
    Extended v = Step::Mul(ext::FromUint(i), plan.step);
    v = Step::Add(plan.from, v);
    out.range_value = v;
    range_base = Step::Mul(v, plan.range_unit->factor);
    q[static_cast<std::size_t>(plan.range)] = &range_base;
  }
  const FigureInputs& in = plan.figures;
  std::optional<Extended> net;
  if (plan.derived != 0) {
    net = Step::Sub(*q[kFilmWeight], plan.tare);
    const Extended x =
        plan.derived == FilmLength
            ? steps::FromWeight<Step>(*net, *in.width, *q[FilmThickness], *in.density, in.plies)
            : steps::FromWeight<Step>(*net, *q[FilmLength], *in.width, *in.density, in.plies);
    const Rounded derived = steps::Round<Step>(x, kDerivedDecimals);
    out.derived = derived;
    derived_value = steps::Value<Step>(derived);
    q[static_cast<std::size_t>(plan.derived)] = &derived_value;
  }
  // A wrap holds N plies: the geometry's thickness is N × t; for the
  // thickness as the answer the length counts N times instead, so that the
  // answer is one ply's, rounded once.
  std::array<const Extended*, 5> geometry{nullptr, q[1], q[2], q[3], q[4]};
  if (in.plies != 1) {
    const auto n =
        static_cast<std::size_t>(plan.target == FilmThickness ? FilmLength : FilmThickness);
    scaled = Step::Mul(*geometry[n], ext::FromInt(in.plies));
    geometry[n] = &scaled;
  }
  std::array<const Extended*, 3> known{};
  for (std::size_t k = 0, n = 1; n <= 4; ++n) {
    if (n != static_cast<std::size_t>(plan.target)) known[k++] = geometry[n];
  }
  const SolveOutcome outcome = steps::Solve<Step>(plan.target, *known[0], *known[1], *known[2]);
  const Solved* solved = std::get_if<Solved>(&outcome);
  if (solved == nullptr) return;
  out.solved = true;
  solved_value = solved->v;
  q[static_cast<std::size_t>(plan.target)] = &solved_value;
  if (plan.answer_unit == nullptr) {
    out.answer = {solved->n, 2};  // v's field text (see ExactHundredths)
  } else {
    const Extended x = Step::Div(solved_value, plan.answer_unit->factor);
    out.answer = steps::Round<Step>(x, plan.answer_unit->decimals);
  }
  if (plan.with_figures) {
    out.figures = steps::Figures<Step>(
        {*q[RollDiameter], *q[CoreDiameter], *q[FilmThickness], *q[FilmLength]}, in, net);
  }
}

}  // namespace

void ComputeTableRow(const RowPlan& plan, std::uint32_t i, RowValues& values) {
  TestedOnce([&](auto step) {
    RowSteps<decltype(step)>(plan, i, values);
    return 0;
  });
}

}  // namespace arith
