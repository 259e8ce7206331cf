// SPDX-License-Identifier: MIT
// One x87 instruction per step, each in its own volatile asm: the compiler
// can neither fold a step, fuse it with another, nor move it past its
// neighbours. The checked forms read the status word in the same asm, so
// the step that first raises a fault condition is the one that reports it.
// Private to arith/.
#pragma once

#include <cstdint>

namespace arith::x87 {

// Status word exception flags.
inline constexpr unsigned short kInvalid = 0x01;
inline constexpr unsigned short kZeroDivide = 0x04;
inline constexpr unsigned short kOverflow = 0x08;
inline constexpr unsigned short kFaults = kInvalid | kZeroDivide | kOverflow;

inline void ClearStatus() { asm volatile("fnclex"); }

inline unsigned short Status() {
  unsigned short sw;
  asm volatile("fnstsw %0" : "=a"(sw));
  return sw;
}

// With b on top of the stack and a below it, the reversed AT&T forms
// compute a - b and a / b.
inline long double Mul(long double a, long double b, unsigned short& sw) {
  long double r;
  asm volatile("fmulp\n\tfnstsw %1" : "=t"(r), "=a"(sw) : "0"(a), "u"(b) : "st(1)");
  return r;
}
inline long double Add(long double a, long double b, unsigned short& sw) {
  long double r;
  asm volatile("faddp\n\tfnstsw %1" : "=t"(r), "=a"(sw) : "0"(a), "u"(b) : "st(1)");
  return r;
}
inline long double Sub(long double a, long double b, unsigned short& sw) {
  long double r;
  asm volatile("fsubrp\n\tfnstsw %1" : "=t"(r), "=a"(sw) : "0"(b), "u"(a) : "st(1)");
  return r;
}
inline long double Div(long double a, long double b, unsigned short& sw) {
  long double r;
  asm volatile("fdivrp\n\tfnstsw %1" : "=t"(r), "=a"(sw) : "0"(b), "u"(a) : "st(1)");
  return r;
}
inline long double Sqrt(long double a, unsigned short& sw) {
  long double r;
  asm volatile("fsqrt\n\tfnstsw %1" : "=t"(r), "=a"(sw) : "0"(a));
  return r;
}
// Rounds by the current rounding mode (nearest, ties to even); out of the
// int32 range it stores the integer indefinite and flags invalid.
inline std::int32_t RoundToInt32(long double h, unsigned short& sw) {
  std::int32_t n;
  asm volatile("fistpl %0\n\tfnstsw %1" : "=m"(n), "=a"(sw) : "t"(h) : "st");
  return n;
}

// As RoundToInt32, for the int64 range.
inline std::int64_t RoundToInt64(long double x, unsigned short& sw) {
  std::int64_t n;
  asm volatile("fistpll %0\n\tfnstsw %1" : "=m"(n), "=a"(sw) : "t"(x) : "st");
  return n;
}

// Unchecked forms, for work that tests the sticky flags once at the end.
inline long double Mul(long double a, long double b) {
  long double r;
  asm volatile("fmulp" : "=t"(r) : "0"(a), "u"(b) : "st(1)");
  return r;
}
inline long double Add(long double a, long double b) {
  long double r;
  asm volatile("faddp" : "=t"(r) : "0"(a), "u"(b) : "st(1)");
  return r;
}
inline long double Div(long double a, long double b) {
  long double r;
  asm volatile("fdivrp" : "=t"(r) : "0"(b), "u"(a) : "st(1)");
  return r;
}
inline long double Sub(long double a, long double b) {
  long double r;
  asm volatile("fsubrp" : "=t"(r) : "0"(b), "u"(a) : "st(1)");
  return r;
}
inline long double Sqrt(long double a) {
  long double r;
  asm volatile("fsqrt" : "=t"(r) : "0"(a));
  return r;
}
inline std::int32_t RoundToInt32(long double h) {
  std::int32_t n;
  asm volatile("fistpl %0" : "=m"(n) : "t"(h) : "st");
  return n;
}
inline std::int64_t RoundToInt64(long double x) {
  std::int64_t n;
  asm volatile("fistpll %0" : "=m"(n) : "t"(x) : "st");
  return n;
}

}  // namespace arith::x87
