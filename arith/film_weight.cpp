// SPDX-License-Identifier: MIT
#include "arith/film_weight.h"

#include "arith/checked_steps.h"
#include "arith/figure_steps.h"

namespace arith {

long double NetWeight(long double gross, long double tare) {
  ClearFaultFlags();
  return Checked::Sub(gross, tare);
}

Rounded LengthFromWeight(long double weight, long double width, long double thickness,
                         long double density, int plies) {
  ClearFaultFlags();
  const long double length = steps::FromWeight<Checked>(weight, width, thickness, density, plies);
  return steps::Round<Checked>(length, kDerivedDecimals);
}

Rounded ThicknessFromWeight(long double weight, long double width, long double length,
                            long double density, int plies) {
  ClearFaultFlags();
  const long double thickness = steps::FromWeight<Checked>(weight, length, width, density, plies);
  return steps::Round<Checked>(thickness, kDerivedDecimals);
}

}  // namespace arith
