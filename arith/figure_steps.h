// SPDX-License-Identifier: MIT
// The steps of the figures and of the film's weight, over a step policy
// (Checked or Unchecked, see checked_steps.h): the public functions run
// them alone, a table row among its other steps. Always inlined, as the
// solver's steps (solve_steps.h). Private to arith/.
#pragma once

#include <optional>

#include "arith/checked_steps.h"
#include "arith/powers_of_ten.h"
#include "arith/roll_figures.h"

namespace arith::steps {

template <class Step>
[[gnu::always_inline]] inline Rounded Round(long double x, int decimals) {
  return {Step::Round64(Step::Mul(x, powers::P0[decimals])), decimals};
}

// v = n ÷ 10^decimals.
template <class Step>
[[gnu::always_inline]] inline long double Value(Rounded r) {
  return Step::Div(static_cast<long double>(r.n), powers::P0[r.decimals]);
}

// W × 10^6 ÷ (a × b × ρ × N), the two factors a and b in their order.
template <class Step>
[[gnu::always_inline]] inline long double FromWeight(long double weight, long double a,
                                                     long double b, long double density,
                                                     int plies) {
  long double p = Step::Mul(a, b);
  p = Step::Mul(p, density);
  p = Step::Mul(p, plies);
  const long double m = Step::Mul(weight, 1000000);
  return Step::Div(m, p);
}

// kg rounded to kWeightDecimals, or in `unit` (not null) to its decimals.
template <class Step>
[[gnu::always_inline]] inline Rounded WeightFigure(long double kg, const Unit* unit) {
  if (unit == nullptr) return Round<Step>(kg, kWeightDecimals);
  return Round<Step>(Step::Div(kg, unit->factor), unit->decimals);
}

// `given_weight`: the film's weight when it was given, shown in place of
// the one computed from the length.
template <class Step>
[[gnu::always_inline]] inline RollFigures Figures(const RollQuantities& q, const FigureInputs& in,
                                                  const std::optional<long double>& given_weight) {
  RollFigures figures{};
  long double g = Step::Sub(q.roll, q.core);
  g = Step::Mul(g, 1000);  // the wound film's radial depth times two, in um
  long double w = Step::Mul(q.thickness, 2);
  w = Step::Mul(w, in.plies);
  figures.wraps = Round<Step>(Step::Div(g, w), kWrapsDecimals);
  if (in.width) {
    const long double p = Step::Mul(q.length, *in.width);  // m × mm
    figures.area = Round<Step>(Step::Div(p, 1000), kAreaDecimals);
    if (given_weight) {
      figures.weight = WeightFigure<Step>(*given_weight, in.weight_unit);
    } else if (in.density) {
      long double m = Step::Mul(p, q.thickness);  // m × mm × um
      m = Step::Mul(m, *in.density);
      m = Step::Mul(m, in.plies);
      m = Step::Div(m, 1000000);
      figures.weight = WeightFigure<Step>(m, in.weight_unit);
    }
  }
  if (in.speed) {
    figures.run_time = Round<Step>(Step::Div(q.length, *in.speed), kRunTimeDecimals);
  }
  return figures;
}

}  // namespace arith::steps
