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

// h is the target quantity in hundredths of its unit.
template <class Step>
[[gnu::always_inline]] inline Solved Finish(long double h) {
  const std::int32_t n = Step::Round(h);
  return Solved{n, Step::Div(static_cast<long double>(n), 100)};
}

template <class Step>
[[gnu::always_inline]] inline SolveOutcome RollDiameterFrom(long double d, long double t,
                                                            long double L) {
  const long double a = Step::Mul(d, d);
  long double p = Step::Mul(L, t);
  p = Step::Mul(p, 4);
  p = Step::Div(p, Pi14);
  const long double s = Step::Add(p, a);
  const long double r = Step::Sqrt(s);
  return Finish<Step>(Step::Mul(r, 100));
}

template <class Step>
[[gnu::always_inline]] inline SolveOutcome CoreDiameterFrom(long double D, long double t,
                                                            long double L) {
  const long double a = Step::Mul(D, D);
  long double p = Step::Mul(L, t);
  p = Step::Mul(p, 4);
  const long double x = Step::Div(p, Pi14);
  if (!(a > x)) return Impossible{};
  const long double s = Step::Sub(a, x);
  const long double r = Step::Sqrt(s);
  return Finish<Step>(Step::Mul(r, 100));
}

// pi * (D^2 - d^2), the ring's area times four, shared by targets 3 and 4.
template <class Step>
[[gnu::always_inline]] inline long double RingTimesFour(long double D, long double d) {
  const long double a = Step::Mul(D, D);
  const long double b = Step::Mul(d, d);
  const long double g = Step::Sub(a, b);
  return Step::Mul(g, Pi14);
}

template <class Step>
[[gnu::always_inline]] inline SolveOutcome FilmThicknessFrom(long double D, long double d,
                                                             long double L) {
  if (!(D > d)) return Impossible{};
  const long double g = RingTimesFour<Step>(D, d);
  long double w = Step::Mul(L, 4);
  w = Step::Mul(w, 1000);           // L in mm
  long double q = Step::Div(g, w);  // thickness in mm
  q = Step::Mul(q, 1000);           // in um
  return Finish<Step>(Step::Mul(q, 100));
}

template <class Step>
[[gnu::always_inline]] inline SolveOutcome FilmLengthFrom(long double D, long double d,
                                                          long double t) {
  if (!(D > d)) return Impossible{};
  const long double g = RingTimesFour<Step>(D, d);
  long double w = Step::Mul(t, 4);
  w = Step::Div(w, 1000);                 // t in mm
  const long double q = Step::Div(g, w);  // length in mm
  long double h = Step::Mul(q, 100);
  h = Step::Div(h, 1000);  // hundredths of a metre
  return Finish<Step>(h);
}

template <class Step>
[[gnu::always_inline]] inline SolveOutcome Solve(int target, long double a, long double b,
                                                 long double c) {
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
