// SPDX-License-Identifier: MIT
// The step policies of the arithmetic: Checked tests the status word right
// after every step and raises the fault of the first step that faulted;
// Unchecked runs the same instructions and leaves the sticky flags for one
// test at the end. Private to arith/.
#pragma once

#include <cstdint>

#include "arith/x87_steps.h"

namespace arith {

// Resets the unit and raises EInvalidOp, EZeroDivide or EOverflow for the
// first fault flag set in sw, in that order.
[[noreturn, gnu::cold, gnu::noinline]] void RaiseFault(unsigned short sw);

inline void Check(unsigned short sw) {
  if (sw & x87::kFaults) [[unlikely]]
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
  static long double Mul(long double a, long double b) {
    return Tested([=](unsigned short& sw) { return x87::Mul(a, b, sw); });
  }
  static long double Add(long double a, long double b) {
    return Tested([=](unsigned short& sw) { return x87::Add(a, b, sw); });
  }
  static long double Sub(long double a, long double b) {
    return Tested([=](unsigned short& sw) { return x87::Sub(a, b, sw); });
  }
  static long double Div(long double a, long double b) {
    return Tested([=](unsigned short& sw) { return x87::Div(a, b, sw); });
  }
  static long double Sqrt(long double a) {
    return Tested([=](unsigned short& sw) { return x87::Sqrt(a, sw); });
  }
  static std::int32_t Round(long double h) {
    return Tested([=](unsigned short& sw) { return x87::RoundToInt32(h, sw); });
  }
  static std::int64_t Round64(long double h) {
    return Tested([=](unsigned short& sw) { return x87::RoundToInt64(h, sw); });
  }
};

// The same steps, the same instructions in the same order, with the sticky
// flags left for one test at the end.
struct Unchecked {
  static long double Mul(long double a, long double b) { return x87::Mul(a, b); }
  static long double Add(long double a, long double b) { return x87::Add(a, b); }
  static long double Sub(long double a, long double b) { return x87::Sub(a, b); }
  static long double Div(long double a, long double b) { return x87::Div(a, b); }
  static long double Sqrt(long double a) { return x87::Sqrt(a); }
  static std::int32_t Round(long double h) { return x87::RoundToInt32(h); }
  static std::int64_t Round64(long double h) { return x87::RoundToInt64(h); }
};

// Runs compute<Unchecked>() and tests the sticky flags once; when a step
// faulted, runs compute<Checked>() again, so that the first faulting step
// raises its own fault. For computations without side effects, whose first
// run then leaves nothing visible.
template <class Compute>
auto TestedOnce(Compute compute) {
  // Only the fault flags are ever tested; clearing costs more than testing.
  if (x87::Status() & x87::kFaults) x87::ClearStatus();
  const auto result = compute(Unchecked{});
  if (!(x87::Status() & x87::kFaults)) [[likely]]
    return result;
  x87::ClearStatus();
  return compute(Checked{});
}

// Clears the fault flags a caller may have left, so that the checked steps
// after it judge by their own flags only.
inline void ClearFaultFlags() {
  if (x87::Status() & x87::kFaults) x87::ClearStatus();
}

}  // namespace arith
