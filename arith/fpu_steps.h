// SPDX-License-Identifier: MIT
// The rounded steps of the backend in this build (see extended.h), as
// `fpu::`: the x87 instructions (x87_steps.h) or their software model
// (soft_extended.h), with the same names and the same status word flags.
// Private to arith/.
#pragma once

#include "arith/extended.h"

#if TAVOLINE_SOFT_EXTENDED
namespace arith {
namespace fpu = soft;
}
#else
#include "arith/x87_steps.h"
namespace arith {
namespace fpu = x87;
}
#endif
