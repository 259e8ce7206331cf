// SPDX-License-Identifier: MIT
// Must not build: the settings are below the window that keeps its position
// in them.
#include "win32/tform1.h"
