// SPDX-License-Identifier: MIT
#include "arith/fp_env.h"

#include "arith/fpu_steps.h"

namespace arith {

#if TAVOLINE_SOFT_EXTENDED

void SetupFloatingPoint() { fpu::ClearStatus(); }

void ResetFloatingPoint() { fpu::ClearStatus(); }

unsigned short CurrentControlWord() { return kControlWord; }

#else

void SetupFloatingPoint() {
  const unsigned short cw = kControlWord;
  asm volatile("fninit\n\tfldcw %0" : : "m"(cw));
}

void ResetFloatingPoint() {
  // No fninit here: a caller may hold values on the register stack.
  const unsigned short cw = kControlWord;
  asm volatile("fnclex\n\tfldcw %0" : : "m"(cw));
}

unsigned short CurrentControlWord() {
  unsigned short cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}

#endif

}  // namespace arith
