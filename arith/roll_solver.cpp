// SPDX-License-Identifier: MIT
#include "arith/roll_solver.h"

#include "arith/checked_steps.h"
#include "arith/failures.h"
#include "arith/fp_env.h"
#include "arith/solve_steps.h"
#include "arith/fpu_steps.h"

namespace arith {

void RaiseFault(unsigned short sw) {
  ResetFloatingPoint();
  if (sw & fpu::kInvalid) throw EInvalidOp();
  if (sw & fpu::kZeroDivide) throw EZeroDivide();
  throw EOverflow();
}

SolveOutcome SolveRoll(int target, Extended a, Extended b, Extended c) {
  // Only the fault flags are ever tested; clearing costs more than testing.
  if (fpu::Status() & fpu::kFaults) fpu::ClearStatus();
  // The common case runs the steps back to back and tests the sticky flags
  // once. When a step faulted, the solve is run again with a test after
  // every step, so that the first faulting step raises its own fault. The
  // solve has no side effects, so nothing of the first run is visible.
  const SolveOutcome outcome = steps::Solve<Unchecked>(target, a, b, c);
  if (!(fpu::Status() & fpu::kFaults)) [[likely]]
    return outcome;
  fpu::ClearStatus();
  return steps::Solve<Checked>(target, a, b, c);
}

}  // namespace arith
