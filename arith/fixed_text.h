// SPDX-License-Identifier: MIT
// The text of a rounded value n ÷ 10^decimals, in the form of the solver's
// field texts: a minus sign when negative, the integer part without leading
// zeros (0 below one), then the decimal mark and the decimals without their
// trailing zeros, or no mark when none remain. Exact: no rounding at all.
#pragma once

#include <string>

#include "arith/roll_figures.h"

namespace arith {

std::string FixedText(Rounded value, char mark);

}  // namespace arith
