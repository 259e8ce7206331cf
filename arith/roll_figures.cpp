// SPDX-License-Identifier: MIT
#include "arith/roll_figures.h"

#include "arith/checked_steps.h"
#include "arith/powers_of_ten.h"

namespace arith {
namespace {

template <class Step>
Rounded Round(long double x, int decimals) {
  return {Step::Round64(Step::Mul(x, powers::P0[decimals])), decimals};
}

template <class Step>
RollFigures Figures(const RollQuantities& q, const FigureInputs& in) {
  RollFigures figures{};
  long double g = Step::Sub(q.roll, q.core);
  g = Step::Mul(g, 1000);  // the wound film's radial depth times two, in um
  long double w = Step::Mul(q.thickness, 2);
  w = Step::Mul(w, in.plies);
  figures.wraps = Round<Step>(Step::Div(g, w), kWrapsDecimals);
  if (in.width) {
    const long double p = Step::Mul(q.length, *in.width);  // m × mm
    figures.area = Round<Step>(Step::Div(p, 1000), kAreaDecimals);
    if (in.weight) {
      figures.weight = Round<Step>(*in.weight, kWeightDecimals);
    } else if (in.density) {
      long double m = Step::Mul(p, q.thickness);  // m × mm × um
      m = Step::Mul(m, *in.density);
      m = Step::Mul(m, in.plies);
      m = Step::Div(m, 1000000);
      figures.weight = Round<Step>(m, kWeightDecimals);
    }
  }
  if (in.speed) {
    figures.run_time = Round<Step>(Step::Div(q.length, *in.speed), kRunTimeDecimals);
  }
  return figures;
}

}  // namespace

Rounded RoundToDecimals(long double x, int decimals) {
  ClearFaultFlags();
  return Round<Checked>(x, decimals);
}

long double RoundedValue(Rounded value) {
  ClearFaultFlags();
  return Checked::Div(static_cast<long double>(value.n), powers::P0[value.decimals]);
}

long double TimesPlies(long double x, int plies) {
  ClearFaultFlags();
  return Checked::Mul(x, plies);
}

RollFigures ComputeRollFigures(const RollQuantities& q, const FigureInputs& in) {
  return TestedOnce([&](auto step) { return Figures<decltype(step)>(q, in); });
}

}  // namespace arith
