// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "arith/decimal_text.h"
#include "arith/fp_env.h"

int main(int argc, char** argv) {
  // Sets up floating point before any test compares the control word with kControlWord.
  arith::SetupFloatingPoint();
  arith::SetDecimalMark('.');
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
