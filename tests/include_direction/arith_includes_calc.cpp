// SPDX-License-Identifier: MIT
// Must not build: the arithmetic knows no calculator.
#include "calc/calculator.h"
