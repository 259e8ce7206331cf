// SPDX-License-Identifier: MIT
// The extended real of the calculator and what the program does with one
// outside the rounded steps: make a constant from its exact bits, load an
// integer exactly, read the bits, compare, negate, classify.
//
// Two backends, one set of results: on x86 the x87 itself (`long double`
// and the instructions of x87_steps.h); on every other processor, or with
// TAVOLINE_SOFT_EXTENDED, the integer model of soft_extended.h, a type with
// no conversion from or to any C++ floating-point type, so that a step the
// compiler would make on its own fails to build there.
#pragma once

#include <cstdint>

#if TAVOLINE_SOFT_EXTENDED
#include "arith/soft_extended.h"
#else
#include <cmath>
#include <cstring>
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64,
              "the x87 backend needs the x87 80-bit extended format");
#endif

namespace arith {

#if TAVOLINE_SOFT_EXTENDED
using Extended = SoftExtended;
#else
using Extended = long double;
#endif

namespace ext {

// An extended value by its fields: the sign and biased exponent, and the
// 64-bit significand with its integer bit.
struct Bits {
  std::uint16_t sign_exponent;
  std::uint64_t significand;
};

#if TAVOLINE_SOFT_EXTENDED

constexpr Extended FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
  return {significand, sign_exponent};
}
constexpr Bits BitsOf(Extended x) { return {x.sign_exponent, x.significand}; }
constexpr Extended FromInt(std::int64_t n) { return soft::FromInt64(n); }
constexpr Extended FromUint(std::uint64_t n) { return soft::FromUint64(n); }
inline bool Less(Extended a, Extended b) { return soft::Less(a, b); }
inline bool Greater(Extended a, Extended b) { return soft::Greater(a, b); }
inline bool Equal(Extended a, Extended b) { return soft::Equal(a, b); }
inline bool GreaterEqual(Extended a, Extended b) { return soft::GreaterEqual(a, b); }
inline Extended Neg(Extended a) { return soft::Neg(a); }
inline Extended Abs(Extended a) { return soft::Abs(a); }
constexpr bool IsNaN(Extended a) { return soft::IsNaN(a) || soft::IsUnsupported(a); }
constexpr bool IsInf(Extended a) { return soft::IsInf(a); }
inline std::uint32_t TruncateToUint32(Extended a) { return soft::TruncateToUint32(a); }

#else

namespace detail {
// 2^e exactly, for e in the range of the format (denormals included): each
// product is a power of two, exact, so the compiler folds it.
constexpr long double PowerOfTwo(int e) {
  long double r = 1.0L, b = e < 0 ? 0.5L : 2.0L;
  unsigned n = static_cast<unsigned>(e < 0 ? -e : e);
  while (n != 0) {
    if (n & 1) r *= b;
    n >>= 1;
    if (n != 0) b *= b;
  }
  return r;
}
}  // namespace detail

// Exact: the significand converts exactly, the scaling by a power of two
// too; the compiler computes it.
constexpr Extended FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
  const int biased = sign_exponent & 0x7FFF;
  const long double v = static_cast<long double>(significand) *
                        detail::PowerOfTwo((biased == 0 ? 1 : biased) - 16383 - 63);
  return (sign_exponent & 0x8000) != 0 ? -v : v;
}
// The x87 layout: the significand in bytes 0 to 7, sign and exponent in 8
// and 9 (little-endian).
inline Bits BitsOf(Extended x) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof bytes);
  Bits b;
  std::memcpy(&b.significand, bytes, sizeof b.significand);
  std::memcpy(&b.sign_exponent, bytes + 8, sizeof b.sign_exponent);
  return b;
}
constexpr Extended FromInt(std::int64_t n) { return static_cast<long double>(n); }
constexpr Extended FromUint(std::uint64_t n) { return static_cast<long double>(n); }
inline bool Less(Extended a, Extended b) { return a < b; }
inline bool Greater(Extended a, Extended b) { return a > b; }
inline bool Equal(Extended a, Extended b) { return a == b; }
inline bool GreaterEqual(Extended a, Extended b) { return a >= b; }
inline Extended Neg(Extended a) { return -a; }
inline Extended Abs(Extended a) { return std::fabs(a); }
inline bool IsNaN(Extended a) { return std::isnan(a); }
inline bool IsInf(Extended a) { return std::isinf(a); }
inline std::uint32_t TruncateToUint32(Extended a) { return static_cast<std::uint32_t>(a); }

#endif

inline bool SameBits(Extended a, Extended b) {
  const Bits x = BitsOf(a), y = BitsOf(b);
  return x.sign_exponent == y.sign_exponent && x.significand == y.significand;
}

}  // namespace ext
}  // namespace arith
