// SPDX-License-Identifier: MIT
// The text of a rounded value n ÷ 10^decimals, in the form of the solver's
// field texts: a minus sign when negative, the integer part without leading
// zeros (0 below one), then the decimal mark and the decimals without their
// trailing zeros, or no mark when none remain. Exact: no rounding at all.
// The decimals are 0 to 19 (10^decimals fits in 64 bits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "arith/roll_figures.h"

namespace arith {

// Room for the longest text: a sign, 20 digits (or 0 and 19 decimals) and
// the mark.
inline constexpr std::size_t kFixedTextMax = 24;

std::string FixedText(Rounded value, char mark);

// FixedText's bytes, written from `out` on (at most kFixedTextMax of
// them); returns their end.
char* WriteFixedText(Rounded value, char mark, char* out);

// The bound below which a whole number of hundredths has the same text in
// both conversions (see ExactHundredths).
inline constexpr std::int64_t kExactHundredthsBound = 1000000000000000;  // 10^15

// n when v is the extended value nearest n ÷ 100 (n taken exactly and
// divided once, as the solver's v) with |n| < 10^15; nullopt otherwise.
// For such v, FixedText({n, 2}) is FormatDecimal(v)'s text: v is off n ÷ 100
// by at most 2^-64 of itself, so FormatDecimal's 18-digit scaling, which is
// |n| × 10^(16 − N) exactly with N ≤ 13, rounds to that integer (the error
// is below 10^18 × 2^-64 ≈ 0.054), the cut to 15 digits drops only zeros,
// and 0.01 ≤ |v| < 10^13 keeps the fixed form. Leaves no fault flag set.
std::optional<std::int64_t> ExactHundredths(Extended v);

}  // namespace arith
