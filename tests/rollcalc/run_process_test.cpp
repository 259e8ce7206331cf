// SPDX-License-Identifier: MIT
// The process helper itself: a child that hangs is killed at the time limit.
#include "tests/rollcalc/run_process.h"

#include <gtest/gtest.h>

#include <chrono>

namespace rollcalc_test {
namespace {

TEST(RunProcess, KillsAChildThatOutlivesTheTimeLimit) {
  const auto start = std::chrono::steady_clock::now();
  const ProcessResult r = RunProcess({"/bin/sleep", "30"}, {}, {}, std::chrono::milliseconds(200));
  EXPECT_TRUE(r.timed_out);
  EXPECT_EQ(r.exit_code, -1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(RunProcess, CollectsOutputAndStatusWithinTheLimit) {
  const ProcessResult r = RunProcess({"/bin/sh", "-c", "cat; echo e >&2; exit 3"}, "in");
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.out, "in");
  EXPECT_EQ(r.err, "e\n");
  EXPECT_EQ(r.exit_code, 3);
}

}  // namespace
}  // namespace rollcalc_test
