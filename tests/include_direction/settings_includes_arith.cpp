// SPDX-License-Identifier: MIT
// Must not build: the settings file knows nothing of the arithmetic.
#include "arith/decimal_text.h"
