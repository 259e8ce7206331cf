// SPDX-License-Identifier: MIT
// Must not build: rollcalc knows nothing of the window; its Windows calls
// share platform/ with the window.
#include "win32/tform1.h"
