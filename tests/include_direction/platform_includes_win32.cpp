// SPDX-License-Identifier: MIT
// Must not build: the helpers of the Windows calls are below the window.
#include "win32/tform1.h"
