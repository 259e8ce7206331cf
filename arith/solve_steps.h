// SPDX-License-Identifier: MIT
// The solver's steps for each target, over a step policy (Checked or
// Unchecked, see checked_steps.h): SolveRoll runs them alone, a table row
// among its other steps. Always inlined: a call passes extended values
// through memory, which costs as much as the steps. Private to arith/.
#pragma once

#include <stdexcept>

#include "arith/checked_steps.h"
#include "arith/roll_solver.h"

namespace arith::steps {

// The whole numbers of the steps, loaded exactly.
inline constexpr Extended k4 = ext::FromInt(4);
inline constexpr Extended k100 = ext::FromInt(100);
inline constexpr Extended k1000 = ext::FromInt(1000);

// h is the target quantity in hundredths of its unit.
template <class Step>
[[gnu::always_inline]] inline Solved Finish(Extended h) {
  const std::int32_t n = Step::Round(h);
  return Solved{n, Step::Div(ext::FromInt(n), k100)};
}

template <class Step>
[[gnu::always_inline]] inline SolveOutcome RollDiameterFrom(Extended d, Extended t,
                                                            Extended L) {
  const Extended a = Step::Mul(d, d);
  Extended p = Step::Mul(L, t);
  p = Step::Mul(p, k4);
  p = Step::Div(p, Pi14);
  const Extended s = Step::Add(p, a);
  const Extended r = Step::Sqrt(s);
  const Extended h = Step::Mul(r, k100);
  return Finish<Step>(h);
}

template <class Step>
[[gnu::always_inline]] inline SolveOutcome CoreDiameterFrom(Extended D, Extended t,
                                                            Extended L) {
  const Extended a = Step::Mul(D, D);
  Extended p = Step::Mul(L, t);
  p = Step::Mul(p, k4);
  const Extended x = Step::Div(p, Pi14);
  if (!ext::Greater(a, x)) return Impossible{};
  const Extended s = Step::Sub(a, x);
  const Extended r = Step::Sqrt(s);
  const Extended h = Step::Mul(r, k100);
  return Finish<Step>(h);
}

// pi * (D^2 - d^2), the ring's area times four, shared by targets 3 and 4.
template <class Step>
[[gnu::always_inline]] inline Extended RingTimesFour(Extended D, Extended d) {
  const Extended a = Step::Mul(D, D);
  const Extended b = Step::Mul(d, d);
  const Extended g = Step::Sub(a, b);
  return Step::Mul(g, Pi14);
}

template <class Step>
[[gnu::always_inline]] inline SolveOutcome FilmThicknessFrom(Extended D, Extended d,
                                                             Extended L) {
  if (!ext::Greater(D, d)) return Impossible{};
  const Extended g = RingTimesFour<Step>(D, d);
  Extended w = Step::Mul(L, k4);
  w = Step::Mul(w, k1000);       // L in mm
  Extended q = Step::Div(g, w);  // thickness in mm
  q = Step::Mul(q, k1000);       // in um
  const Extended h = Step::Mul(q, k100);
  return Finish<Step>(h);
}

template <class Step>
[[gnu::always_inline]] inline SolveOutcome FilmLengthFrom(Extended D, Extended d,
                                                          Extended t) {
  if (!ext::Greater(D, d)) return Impossible{};
  const Extended g = RingTimesFour<Step>(D, d);
  Extended w = Step::Mul(t, k4);
  w = Step::Div(w, k1000);             // t in mm
  const Extended q = Step::Div(g, w);  // length in mm
  Extended h = Step::Mul(q, k100);
  h = Step::Div(h, k1000);  // hundredths of a metre
  return Finish<Step>(h);
}

template <class Step>
[[gnu::always_inline]] inline SolveOutcome Solve(int target, Extended a, Extended b,
                                                 Extended c) {
  switch (target) {
    case RollDiameter:
      return RollDiameterFrom<Step>(a, b, c);
    case CoreDiameter:
      return CoreDiameterFrom<Step>(a, b, c);
    case FilmThickness:
      return FilmThicknessFrom<Step>(a, b, c);
    case FilmLength:
      return FilmLengthFrom<Step>(a, b, c);
  }
  throw std::invalid_argument("SolveRoll: target must be 1 to 4");
}

}  // namespace arith::steps
