// SPDX-License-Identifier: MIT
#include "arith/fp_env.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace arith {
namespace {

TEST(FloatingPoint, SetupLoadsExtendedPrecisionNearestAllMasked) {
  SetupFloatingPoint();
  EXPECT_EQ(CurrentControlWord(), kControlWord);
  EXPECT_EQ(kControlWord & 0x0300, 0x0300);  // 64-bit significand
  EXPECT_EQ(kControlWord & 0x0C00, 0);       // round to nearest
  EXPECT_EQ(kControlWord & 0x003F, 0x3F);    // no traps
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST(FloatingPoint, ResetRestoresTheControlWordAndClearsFlags) {
  // Precision bits 00 (single) and rounding bits 01 (down) both differ from kControlWord; the low
  // six bits stay set, so the division below raises a flag instead of trapping.
  const unsigned short single_precision_round_down = 0x047F;
  asm volatile("fldcw %0" : : "m"(single_precision_round_down));
  // Volatile keeps the division at run time: folded by the compiler, it would leave no zero-divide
  // flag for the reset to clear.
  volatile long double zero = 0;
  volatile long double quotient = 1 / zero;
  (void)quotient;
  ResetFloatingPoint();
  EXPECT_EQ(CurrentControlWord(), kControlWord);
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW) &
                (FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW),
            0);
}

}  // namespace
}  // namespace arith
