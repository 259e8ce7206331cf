// SPDX-License-Identifier: MIT
// The window tests need a QApplication and the calculator's floating-point
// settings, as the program has them.
#include "arith/fp_env.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  arith::SetupFloatingPoint();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
