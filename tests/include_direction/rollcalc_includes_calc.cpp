// SPDX-License-Identifier: MIT
// Must not build: rollcalc has no window model; the texts it shows of a
// failure are the arithmetic's (arith/failure_text.h).
#include "calc/calculator.h"
