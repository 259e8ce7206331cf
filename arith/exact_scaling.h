// SPDX-License-Identifier: MIT
// A finite extended value times a power of ten, rounded once to an integer
// with integer arithmetic only: no floating-point step, so no rounding on
// the way and no status flag touched. Private to arith/.
#pragma once

#include <cstdint>

#include "arith/extended.h"

namespace arith {

// The integer nearest to |v| × 10^power, ties to even. v must be a normal
// finite extended value and the exact product below 10^19 (so that the
// result fits); FormatDecimal keeps it there.
std::uint64_t RoundedScaledMagnitude(Extended v, int power);

}  // namespace arith
