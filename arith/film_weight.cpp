// SPDX-License-Identifier: MIT
#include "arith/film_weight.h"

#include "arith/checked_steps.h"
#include "arith/figure_steps.h"

namespace arith {

// A tare above the gross gives a negative weight, not a fault.
Extended NetWeight(Extended gross, Extended tare) {
  ClearFaultFlags();
  return Checked::Sub(gross, tare);
}

// Inverts the weight formula of steps::Figures: weight 10, width 500, thickness 20, density 1 and
// one ply give 10^7 ÷ 10^4 = 1000.
Rounded LengthFromWeight(Extended weight, Extended width, Extended thickness,
                         Extended density, int plies) {
  ClearFaultFlags();
  const Extended length = steps::FromWeight<Checked>(weight, width, thickness, density, plies);
  return steps::Round<Checked>(length, kDerivedDecimals);
}

Rounded ThicknessFromWeight(Extended weight, Extended width, Extended length,
                            Extended density, int plies) {
  ClearFaultFlags();
  // A zero factor makes the divisor zero, so a finite nonzero weight raises EZeroDivide here,
  // before any rounding.
  const Extended thickness = steps::FromWeight<Checked>(weight, length, width, density, plies);
  return steps::Round<Checked>(thickness, kDerivedDecimals);
}

}  // namespace arith
