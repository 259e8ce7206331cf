// SPDX-License-Identifier: MIT
// The film's weight as a known quantity: W = L × w × t × ρ × N ÷ 10^6, with
// the weight W in kg, the length L in m, the width w in mm, one ply's
// thickness t in um, the density ρ in g/cm3 and N plies per wrap. With the
// weight and the thickness the length follows, with the weight and the
// length the thickness; each in a fixed order of rounded extended steps,
// the first faulting step raising its fault (EInvalidOp, EZeroDivide,
// EOverflow), then rounded once to hundredths, ties to even.
#pragma once

#include "arith/roll_figures.h"

namespace arith {

inline constexpr int kDerivedDecimals = 2;  // hundredths, as the solver's results

// The film's own weight: gross − tare, one rounded step.
Extended NetWeight(Extended gross, Extended tare);

// L: p ← w × t; p ← p × ρ; p ← p × N; m ← W × 1000000; L ← m ÷ p;
// then rounded to hundredths of a metre.
Rounded LengthFromWeight(Extended weight, Extended width, Extended thickness,
                         Extended density, int plies);

// t: p ← L × w; p ← p × ρ; p ← p × N; m ← W × 1000000; t ← m ÷ p;
// then rounded to hundredths of a micrometre.
Rounded ThicknessFromWeight(Extended weight, Extended width, Extended length,
                            Extended density, int plies);

}  // namespace arith
