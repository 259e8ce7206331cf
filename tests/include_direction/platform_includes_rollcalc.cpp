// SPDX-License-Identifier: MIT
// Must not build: the helpers of the Windows calls are below rollcalc.
#include "rollcalc/roll_job.h"
