// SPDX-License-Identifier: MIT
#include "arith/film_weight.h"

#include "arith/checked_steps.h"

namespace arith {
namespace {

// W × 10^6 ÷ (a × b × ρ × N), the two factors a and b in their order.
long double FromWeight(long double weight, long double a, long double b, long double density,
                       int plies) {
  ClearFaultFlags();
  long double p = Checked::Mul(a, b);
  p = Checked::Mul(p, density);
  p = Checked::Mul(p, plies);
  const long double m = Checked::Mul(weight, 1000000);
  return Checked::Div(m, p);
}

}  // namespace

long double NetWeight(long double gross, long double tare) {
  ClearFaultFlags();
  return Checked::Sub(gross, tare);
}

Rounded LengthFromWeight(long double weight, long double width, long double thickness,
                         long double density, int plies) {
  return RoundToDecimals(FromWeight(weight, width, thickness, density, plies), kDerivedDecimals);
}

Rounded ThicknessFromWeight(long double weight, long double width, long double length,
                            long double density, int plies) {
  return RoundToDecimals(FromWeight(weight, length, width, density, plies), kDerivedDecimals);
}

}  // namespace arith
