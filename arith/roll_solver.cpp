// SPDX-License-Identifier: MIT
#include "arith/roll_solver.h"

#include <cstring>

#include "arith/checked_steps.h"
#include "arith/failures.h"
#include "arith/fp_env.h"
#include "arith/solve_steps.h"
#include "arith/x87_steps.h"

namespace arith {
namespace {

// 3.14159265358979 rounded to extended, least significant byte first.
constexpr unsigned char kPi14Bytes[10] = {0xde, 0x87, 0x68, 0x21, 0xa2,
                                          0xda, 0x0f, 0xc9, 0x00, 0x40};

long double FromBytes(const unsigned char (&bytes)[10]) {
  long double v = 0;
  std::memcpy(&v, bytes, sizeof bytes);
  return v;
}

}  // namespace

void RaiseFault(unsigned short sw) {
  ResetFloatingPoint();
  if (sw & x87::kInvalid) throw EInvalidOp();
  if (sw & x87::kZeroDivide) throw EZeroDivide();
  throw EOverflow();
}

const long double Pi14 = FromBytes(kPi14Bytes);

SolveOutcome SolveRoll(int target, long double a, long double b, long double c) {
  // Only the fault flags are ever tested; clearing costs more than testing.
  if (x87::Status() & x87::kFaults) x87::ClearStatus();
  // The common case runs the steps back to back and tests the sticky flags
  // once. When a step faulted, the solve is run again with a test after
  // every step, so that the first faulting step raises its own fault. The
  // solve has no side effects, so nothing of the first run is visible.
  const SolveOutcome outcome = steps::Solve<Unchecked>(target, a, b, c);
  if (!(x87::Status() & x87::kFaults)) [[likely]]
    return outcome;
  x87::ClearStatus();
  return steps::Solve<Checked>(target, a, b, c);
}

}  // namespace arith
