// SPDX-License-Identifier: MIT
// Must not build: the window knows not the program around it.
#include "shell/shell_host.h"
