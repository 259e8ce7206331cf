// SPDX-License-Identifier: MIT
// Must not build: the helpers of the Windows calls are below the settings.
#include "settings/ini_file.h"
