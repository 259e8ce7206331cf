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

inline constexpr Extended k2 = ext::FromInt(2);
inline constexpr Extended kThousand = ext::FromInt(1000);
inline constexpr Extended kMillion = ext::FromInt(1000000);

template <class Step>
[[gnu::always_inline]] inline Rounded Round(Extended x, int decimals) {
  const Extended scaled = Step::Mul(x, powers::P0[decimals]);
  return {Step::Round64(scaled), decimals};
}

// v = n ÷ 10^decimals.
template <class Step>
[[gnu::always_inline]] inline Extended Value(Rounded r) {
  return Step::Div(ext::FromInt(r.n), powers::P0[r.decimals]);
}

// W × 10^6 ÷ (a × b × ρ × N), the two factors a and b in their order.
template <class Step>
[[gnu::always_inline]] inline Extended FromWeight(Extended weight, Extended a,
                                                     Extended b, Extended density,
                                                     int plies) {
  Extended p = Step::Mul(a, b);
  p = Step::Mul(p, density);
  p = Step::Mul(p, ext::FromInt(plies));
  const Extended m = Step::Mul(weight, kMillion);
  return Step::Div(m, p);
}

// `given_weight`: the film's weight when it was given, shown in place of
// the one computed from the length.
template <class Step>
[[gnu::always_inline]] inline RollFigures Figures(const RollQuantities& q, const FigureInputs& in,
                                                  const std::optional<Extended>& given_weight) {
  RollFigures figures{};
  Extended g = Step::Sub(q.roll, q.core);
  g = Step::Mul(g, kThousand);  // the wound film's radial depth times two, in um
  Extended w = Step::Mul(q.thickness, k2);
  w = Step::Mul(w, ext::FromInt(in.plies));
  const Extended wraps = Step::Div(g, w);
  figures.wraps = Round<Step>(wraps, kWrapsDecimals);
  if (in.width) {
    const Extended p = Step::Mul(q.length, *in.width);  // m × mm
    const Extended area = Step::Div(p, kThousand);
    figures.area = Round<Step>(area, kAreaDecimals);
    if (given_weight) {
      figures.weight = Round<Step>(*given_weight, kWeightDecimals);
    } else if (in.density) {
      Extended m = Step::Mul(p, q.thickness);  // m × mm × um
      m = Step::Mul(m, *in.density);
      m = Step::Mul(m, ext::FromInt(in.plies));
      m = Step::Div(m, kMillion);
      figures.weight = Round<Step>(m, kWeightDecimals);
    }
  }
  if (in.speed) {
    const Extended run_time = Step::Div(q.length, *in.speed);
    figures.run_time = Round<Step>(run_time, kRunTimeDecimals);
  }
  return figures;
}

}  // namespace arith::steps
