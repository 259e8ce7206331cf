// SPDX-License-Identifier: MIT
#include "arith/roll_figures.h"

#include "arith/checked_steps.h"
#include "arith/figure_steps.h"

namespace arith {

Rounded RoundToDecimals(Extended x, int decimals) {
  // The flags are sticky: one left by earlier arithmetic would be taken for a fault of this
  // rounding.
  ClearFaultFlags();
  return steps::Round<Checked>(x, decimals);
}

Extended RoundedValue(Rounded value) {
  ClearFaultFlags();
  return steps::Value<Checked>(value);
}

RollFigures ComputeRollFigures(const RollQuantities& q, const FigureInputs& in) {
  // Only the type of `step` is used: it selects the policy the steps are instantiated with.
  return TestedOnce([&](auto step) { return steps::Figures<decltype(step)>(q, in, in.weight); });
}

}  // namespace arith
