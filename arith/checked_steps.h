// SPDX-License-Identifier: MIT
// The step policies of the arithmetic: Checked tests the status word right
// after every step and raises the fault of the first step that faulted;
// Unchecked runs the same instructions and leaves the sticky flags for one
// test at the end. Private to arith/.
#pragma once

#include <cstdint>

#include "arith/fpu_steps.h"

namespace arith {

// Resets the unit and raises EInvalidOp, EZeroDivide or EOverflow for the
// first fault flag set in sw, in that order.
[[noreturn, gnu::cold, gnu::noinline]] void RaiseFault(unsigned short sw);

inline void Check(unsigned short sw) {
  if (sw & fpu::kFaults) [[unlikely]]
    RaiseFault(sw);
}

// Each step with a status test right after it: the flags were clear before
// the step, so a fault flag after it is this step's own.
struct Checked {
  template <class Step>
  static auto Tested(Step step) {
    unsigned short sw;
    const auto r = step(sw);
    Check(sw);
    return r;
  }
  static Extended Mul(Extended a, Extended b) {
    return Tested([=](unsigned short& sw) { return fpu::Mul(a, b, sw); });
  }
  static Extended Add(Extended a, Extended b) {
    return Tested([=](unsigned short& sw) { return fpu::Add(a, b, sw); });
  }
  static Extended Sub(Extended a, Extended b) {
    return Tested([=](unsigned short& sw) { return fpu::Sub(a, b, sw); });
  }
  static Extended Div(Extended a, Extended b) {
    return Tested([=](unsigned short& sw) { return fpu::Div(a, b, sw); });
  }
  static Extended Sqrt(Extended a) {
    return Tested([=](unsigned short& sw) { return fpu::Sqrt(a, sw); });
  }
  static std::int32_t Round(Extended h) {
    return Tested([=](unsigned short& sw) { return fpu::RoundToInt32(h, sw); });
  }
  static std::int64_t Round64(Extended h) {
    return Tested([=](unsigned short& sw) { return fpu::RoundToInt64(h, sw); });
  }
};

// The same steps, the same instructions in the same order, with the sticky
// flags left for one test at the end.
struct Unchecked {
  static Extended Mul(Extended a, Extended b) { return fpu::Mul(a, b); }
  static Extended Add(Extended a, Extended b) { return fpu::Add(a, b); }
  static Extended Sub(Extended a, Extended b) { return fpu::Sub(a, b); }
  static Extended Div(Extended a, Extended b) { return fpu::Div(a, b); }
  static Extended Sqrt(Extended a) { return fpu::Sqrt(a); }
  static std::int32_t Round(Extended h) { return fpu::RoundToInt32(h); }
  static std::int64_t Round64(Extended h) { return fpu::RoundToInt64(h); }
};

// Runs compute<Unchecked>() and tests the sticky flags once; when a step
// faulted, runs compute<Checked>() again, so that the first faulting step
// raises its own fault. For computations without side effects, whose first
// run then leaves nothing visible.
template <class Compute>
auto TestedOnce(Compute compute) {
  // Only the fault flags are ever tested; clearing costs more than testing.
  if (fpu::Status() & fpu::kFaults) fpu::ClearStatus();
  const auto result = compute(Unchecked{});
  if (!(fpu::Status() & fpu::kFaults)) [[likely]]
    return result;
  fpu::ClearStatus();
  return compute(Checked{});
}

// Clears the fault flags a caller may have left, so that the checked steps
// after it judge by their own flags only.
inline void ClearFaultFlags() {
  if (fpu::Status() & fpu::kFaults) fpu::ClearStatus();
}

}  // namespace arith
