// SPDX-License-Identifier: MIT
// Must not build: rollcalc keeps no settings.
#include "settings/ini_file.h"
