// SPDX-License-Identifier: MIT
// Must not build: the model knows no window.
#include "window/tform1.h"
