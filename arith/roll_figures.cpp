// SPDX-License-Identifier: MIT
#include "arith/roll_figures.h"

#include "arith/checked_steps.h"
#include "arith/powers_of_ten.h"

namespace arith {

Rounded RoundToDecimals(long double x, int decimals) {
  ClearFaultFlags();
  const long double scaled = Checked::Mul(x, powers::P0[decimals]);
  return {Checked::Round64(scaled), decimals};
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
  ClearFaultFlags();
  RollFigures figures{};
  long double g = Checked::Sub(q.roll, q.core);
  g = Checked::Mul(g, 1000);  // the wound film's radial depth times two, in um
  long double w = Checked::Mul(q.thickness, 2);
  w = Checked::Mul(w, in.plies);
  figures.wraps = RoundToDecimals(Checked::Div(g, w), kWrapsDecimals);
  if (in.width) {
    const long double p = Checked::Mul(q.length, *in.width);  // m × mm
    figures.area = RoundToDecimals(Checked::Div(p, 1000), kAreaDecimals);
    if (in.weight) {
      figures.weight = RoundToDecimals(*in.weight, kWeightDecimals);
    } else if (in.density) {
      long double m = Checked::Mul(p, q.thickness);  // m × mm × um
      m = Checked::Mul(m, *in.density);
      m = Checked::Mul(m, in.plies);
      m = Checked::Div(m, 1000000);
      figures.weight = RoundToDecimals(m, kWeightDecimals);
    }
  }
  if (in.speed) {
    figures.run_time = RoundToDecimals(Checked::Div(q.length, *in.speed), kRunTimeDecimals);
  }
  return figures;
}

}  // namespace arith
