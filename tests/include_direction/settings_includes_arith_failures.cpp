// SPDX-License-Identifier: MIT
// Must not build: the settings file has its own failure (settings/write_error.h).
#include "arith/failures.h"
