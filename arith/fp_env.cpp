// SPDX-License-Identifier: MIT
#include "arith/fp_env.h"

#include "arith/fpu_steps.h"

namespace arith {

#if TAVOLINE_SOFT_EXTENDED
// The software backend's environment is built in: only its status word is
// reset. On x86 the x87 is reset too, so that the environment is the one
// described whichever backend computes (the tests compare with the x87).
#define SOFT_STATUS_CLEAR() fpu::ClearStatus()
#else
#define SOFT_STATUS_CLEAR() ((void)0)
#endif

#if defined(__i386__) || defined(__x86_64__)

void SetupFloatingPoint() {
  SOFT_STATUS_CLEAR();
  const unsigned short cw = kControlWord;
  asm volatile("fninit\n\tfldcw %0" : : "m"(cw));
}

void ResetFloatingPoint() {
  SOFT_STATUS_CLEAR();
  // No fninit here: a caller may hold values on the register stack.
  const unsigned short cw = kControlWord;
  asm volatile("fnclex\n\tfldcw %0" : : "m"(cw));
}

unsigned short CurrentControlWord() {
  unsigned short cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}

#else

void SetupFloatingPoint() { SOFT_STATUS_CLEAR(); }

void ResetFloatingPoint() { SOFT_STATUS_CLEAR(); }

unsigned short CurrentControlWord() { return kControlWord; }

#endif

#undef SOFT_STATUS_CLEAR

}  // namespace arith
