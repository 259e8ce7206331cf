// SPDX-License-Identifier: MIT
// Must not build: the settings file knows only the failure classes of the arithmetic.
#include "arith/decimal_text.h"
