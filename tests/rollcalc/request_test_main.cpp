// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "arith/fp_env.h"

// Sets up floating point before GoogleTest starts; the test result becomes the exit status.
int main(int argc, char** argv) {
  arith::SetupFloatingPoint();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
