// SPDX-License-Identifier: MIT
// Must not build: the solver's steps are arith's own; other modules call
// its functions.
#include "arith/solve_steps.h"
