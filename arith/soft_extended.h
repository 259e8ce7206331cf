// SPDX-License-Identifier: MIT
// The x87 extended format and exactly the x87 steps this program uses, in
// integer arithmetic: the backend of every processor without an x87, and of
// x86 with TAVOLINE_SOFT_EXTENDED. A 64-bit significand with its integer
// bit, a 15-bit exponent biased by 16383; precision 64 bits, round to
// nearest with ties to even, all exceptions masked: the x87 results for
// every operand (denormals with tininess after rounding, infinities, signed
// zeros, the x87's NaN rules), and its sticky status flags. Encodings the
// x87 no longer supports (an exponent other than zero without the integer
// bit) are invalid operands, as on the x87; no step makes one.
#pragma once

#include <cstdint>

#ifndef __SIZEOF_INT128__
#error "the software extended arithmetic needs a 128-bit integer (GCC or clang, 64-bit or wasm32)"
#endif

namespace arith {

// An extended value as its bits. No conversion from or to any C++
// floating-point type: every step is one of the functions below.
struct SoftExtended {
  std::uint64_t significand = 0;
  std::uint16_t sign_exponent = 0;  // sign bit 15, biased exponent 14..0

#if defined(TAVOLINE_X87_BRIDGE) && TAVOLINE_X87_BRIDGE
  // For the arithmetic's tests on x86 only: they take the x87's long double
  // as their oracle and pass its values in and out by their bits. Neither
  // member nor layout changes.
  SoftExtended() = default;
  constexpr SoftExtended(std::uint64_t s, std::uint16_t e) : significand(s), sign_exponent(e) {}
  SoftExtended(long double v) {  // NOLINT: implicit on purpose
    __builtin_memcpy(&significand, &v, 8);
    __builtin_memcpy(&sign_exponent, reinterpret_cast<const unsigned char*>(&v) + 8, 2);
  }
  operator long double() const {  // NOLINT: implicit on purpose
    long double v = 0;
    __builtin_memcpy(&v, &significand, 8);
    __builtin_memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &sign_exponent, 2);
    return v;
  }
#endif

  friend constexpr bool SameBits(SoftExtended a, SoftExtended b) {
    return a.significand == b.significand && a.sign_exponent == b.sign_exponent;
  }
};

namespace soft {

__extension__ typedef unsigned __int128 U128;

// Status word exception flags, as the x87's.
inline constexpr unsigned short kInvalid = 0x01;
inline constexpr unsigned short kDenormal = 0x02;
inline constexpr unsigned short kZeroDivide = 0x04;
inline constexpr unsigned short kOverflow = 0x08;
inline constexpr unsigned short kUnderflow = 0x10;
inline constexpr unsigned short kInexact = 0x20;
inline constexpr unsigned short kFaults = kInvalid | kZeroDivide | kOverflow;
inline constexpr unsigned short kFlags = 0x3F;

// The status word's flags, per thread as the x87's own.
inline thread_local unsigned short status_word = 0;

inline void ClearStatus() { status_word = 0; }
inline unsigned short Status() { return status_word; }

inline constexpr int kBias = 16383;
inline constexpr std::uint16_t kExponentMask = 0x7FFF;
inline constexpr std::uint16_t kSign = 0x8000;
inline constexpr std::uint64_t kIntegerBit = 0x8000000000000000ULL;
inline constexpr std::uint64_t kQuietBit = 0x4000000000000000ULL;

// The one-line helpers are always inlined: a build for size (-Os, the web
// page) keeps them out of line otherwise, a call for every test of a
// step's operands, and the linker may keep such a build's copy of a step.
[[gnu::always_inline]] constexpr SoftExtended Make(bool negative, int biased, std::uint64_t significand) {
  return {significand, static_cast<std::uint16_t>((negative ? kSign : 0) | biased)};
}
// The x87's default NaN (the real indefinite): negative, quiet, no payload.
inline constexpr SoftExtended kDefaultNaN = {0xC000000000000000ULL, 0xFFFF};

[[gnu::always_inline]] constexpr bool Negative(SoftExtended x) { return (x.sign_exponent & kSign) != 0; }
[[gnu::always_inline]] constexpr int Biased(SoftExtended x) { return x.sign_exponent & kExponentMask; }
[[gnu::always_inline]] constexpr bool IsNaN(SoftExtended x) {
  return Biased(x) == kExponentMask && (x.significand << 1) != 0;
}
[[gnu::always_inline]] constexpr bool IsInf(SoftExtended x) {
  return Biased(x) == kExponentMask && x.significand == kIntegerBit;
}
[[gnu::always_inline]] constexpr bool IsZero(SoftExtended x) { return Biased(x) == 0 && x.significand == 0; }
[[gnu::always_inline]] constexpr bool IsSignalling(SoftExtended x) { return IsNaN(x) && (x.significand & kQuietBit) == 0; }
// Exponent other than zero without the integer bit: unnormals, pseudo-NaNs
// and pseudo-infinities.
[[gnu::always_inline]] constexpr bool IsUnsupported(SoftExtended x) {
  return Biased(x) != 0 && (x.significand & kIntegerBit) == 0;
}
[[gnu::always_inline]] constexpr bool IsDenormal(SoftExtended x) { return Biased(x) == 0 && x.significand != 0; }
// Neither zero, denormal, infinite, NaN nor unsupported: with two such
// operands a step takes none of its special cases, so it tests this first.
[[gnu::always_inline]] constexpr bool IsNormal(SoftExtended x) {
  return static_cast<unsigned>(Biased(x) - 1) < kExponentMask - 1u && (x.significand & kIntegerBit) != 0;
}

// A finite nonzero value as significand × 2^(exponent − 63) with the
// significand's top bit set.
struct Unpacked {
  std::uint64_t significand;
  int exponent;
};
[[gnu::always_inline]] inline Unpacked Unpack(SoftExtended x) {
  int e = (Biased(x) == 0 ? 1 : Biased(x)) - kBias;
  std::uint64_t m = x.significand;
  const int shift = __builtin_clzll(m);
  return {m << shift, e - shift};
}

// m >> shift (shift ≥ 1), and whether a bit shifted out was set.
[[gnu::always_inline]] inline U128 ShiftRightSticky(U128 m, int shift, bool& lost) {
  if (shift >= 128) {
    lost = m != 0;
    return 0;
  }
  lost = (m << (128 - shift)) != 0;
  return m >> shift;
}

// `kept` rounded to nearest with ties to even by the bits below it: `rest`
// (its top bit is the half) and `sticky` (nonzero bits below rest).
// `carry`: the rounding went up from all ones and wrapped to zero.
struct Rounded {
  std::uint64_t significand;
  bool inexact;
  bool carry;
};
[[gnu::always_inline]] inline Rounded RoundBits(std::uint64_t kept, std::uint64_t rest, bool sticky) {
  const bool half = (rest >> 63) != 0;
  const bool below = (rest << 1) != 0 || sticky;
  Rounded r{kept, half || below, false};
  if (half && (below || (kept & 1) != 0)) {
    ++r.significand;
    r.carry = r.significand == 0;
  }
  return r;
}

// Round's result below the normal range, out of line: few steps come here.
// Tiny unless the rounding to 64 bits with an unbounded exponent reaches
// 2^-16382 (biased 0 rounding up to 1).
[[gnu::cold, gnu::noinline]] inline SoftExtended RoundBelowNormal(bool negative, int biased, U128 m, bool sticky) {
  const std::uint64_t high = static_cast<std::uint64_t>(m >> 64), low = static_cast<std::uint64_t>(m);
  const bool tiny = !(biased == 0 && RoundBits(high, low, sticky).carry);
  bool lost = false;
  const U128 d = ShiftRightSticky(m, 1 - biased, lost);  // the denormal's significand on top
  const Rounded denormal = RoundBits(static_cast<std::uint64_t>(d >> 64), static_cast<std::uint64_t>(d), sticky || lost);
  if (denormal.inexact) status_word |= kInexact;
  if (tiny && denormal.inexact) status_word |= kUnderflow;
  // A carry into the integer bit makes the smallest normal value.
  const std::uint64_t sig = denormal.significand;
  return Make(negative, (sig & kIntegerBit) ? 1 : 0, sig);
}

// The value m × 2^(exponent − 127) (m's top bit set, `sticky`: nonzero bits
// below m), rounded and packed in the format with the x87's flags: every
// rounded step ends here.
[[gnu::always_inline]] inline SoftExtended Round(bool negative, int exponent, U128 m, bool sticky) {
  int biased = exponent + kBias;
  if (biased < 1) return RoundBelowNormal(negative, biased, m, sticky);
  const Rounded r = RoundBits(static_cast<std::uint64_t>(m >> 64), static_cast<std::uint64_t>(m), sticky);
  if (r.inexact) status_word |= kInexact;
  std::uint64_t sig = r.significand;
  if (r.carry) {
    sig = kIntegerBit;
    ++biased;
  }
  if (biased >= kExponentMask) {
    status_word |= kOverflow | kInexact;
    return Make(negative, kExponentMask, kIntegerBit);
  }
  return Make(negative, biased, sig);
}

// The NaN result of a step with NaN operands: the quiet form of the
// signalling one, a quiet operand before a signalling one, of two alike the
// larger significand (the positive one when equal); invalid for a
// signalling operand.
inline SoftExtended NaNResult(SoftExtended a, SoftExtended b) {
  const bool an = IsNaN(a), bn = IsNaN(b);
  if (IsSignalling(a) || IsSignalling(b)) status_word |= kInvalid;
  SoftExtended r;
  if (an && bn) {
    const bool aq = !IsSignalling(a), bq = !IsSignalling(b);
    if (aq != bq) {
      r = aq ? a : b;
    } else {
      r = a.significand != b.significand ? (a.significand > b.significand ? a : b) : (Negative(a) ? b : a);
    }
  } else {
    r = an ? a : b;
  }
  r.significand |= kQuietBit;
  return r;
}

inline SoftExtended Invalid() {
  status_word |= kInvalid;
  return kDefaultNaN;
}

[[gnu::always_inline]] inline void NoteDenormals(SoftExtended a, SoftExtended b) {
  if (IsDenormal(a) || IsDenormal(b)) status_word |= kDenormal;
}

inline SoftExtended Neg(SoftExtended a) {
  a.sign_exponent ^= kSign;
  return a;
}
inline SoftExtended Abs(SoftExtended a) {
  a.sign_exponent &= kExponentMask;
  return a;
}

inline SoftExtended Add(SoftExtended a, SoftExtended b) {
  if (!IsNormal(a) || !IsNormal(b)) {
    if (IsUnsupported(a) || IsUnsupported(b)) return Invalid();
    if (IsNaN(a) || IsNaN(b)) return NaNResult(a, b);
    NoteDenormals(a, b);
    const bool ai = IsInf(a), bi = IsInf(b);
    if (ai || bi) {
      if (ai && bi && Negative(a) != Negative(b)) return Invalid();
      return ai ? a : b;
    }
    const bool az = IsZero(a), bz = IsZero(b);
    if (az && bz) return Make(Negative(a) && Negative(b), 0, 0);
    if (az || bz) {
      // The other operand exactly; a denormal stays as it is.
      const SoftExtended x = az ? b : a;
      if (IsDenormal(x)) {
        const Unpacked u = Unpack(x);
        return Round(Negative(x), u.exponent, static_cast<U128>(u.significand) << 64, false);
      }
      return x;
    }
  }
  Unpacked ua = Unpack(a), ub = Unpack(b);
  bool na = Negative(a), nb = Negative(b);
  if (ua.exponent < ub.exponent || (ua.exponent == ub.exponent && ua.significand < ub.significand)) {
    const Unpacked tu = ua;
    ua = ub;
    ub = tu;
    const bool tn = na;
    na = nb;
    nb = tn;
  }
  // The larger at bits 126..63, the smaller shifted below it; one bit of
  // headroom for the carry.
  const U128 x = static_cast<U128>(ua.significand) << 63;
  U128 y = static_cast<U128>(ub.significand) << 63;
  const int d = ua.exponent - ub.exponent;
  bool sticky = false;
  if (d > 0) y = ShiftRightSticky(y, d, sticky);
  U128 m;
  if (na == nb) {
    m = x + y;
  } else {
    m = x - y - (sticky ? 1 : 0);
    if (m == 0 && !sticky) return Make(false, 0, 0);  // exact cancellation: +0
  }
  // Normalise to bit 127; exponent of bit 127 is ua.exponent + 1.
  const int hi = static_cast<std::uint64_t>(m >> 64) != 0 ? __builtin_clzll(static_cast<std::uint64_t>(m >> 64))
                                                         : 64 + __builtin_clzll(static_cast<std::uint64_t>(m));
  return Round(na, ua.exponent + 1 - hi, m << hi, sticky);
}

inline SoftExtended Sub(SoftExtended a, SoftExtended b) {
  // a − b is a + (−b) for every operand but a NaN b, whose sign stays.
  if (IsNaN(b) || IsUnsupported(b)) return Add(a, b);
  return Add(a, Neg(b));
}

// a × b in full, from four 32-bit products: for the processors whose
// compiler multiplies 128-bit numbers by a library routine (WebAssembly).
inline U128 MulWideByHalves(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow = 0xFFFFFFFFULL;
  const std::uint64_t a1 = a >> 32, a0 = a & kLow, b1 = b >> 32, b0 = b & kLow;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t mid = (p00 >> 32) + (p01 & kLow) + (p10 & kLow);  // below 3 × 2^32
  const std::uint64_t high = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
  return static_cast<U128>(high) << 64 | (mid << 32 | (p00 & kLow));
}
inline U128 MulWide(std::uint64_t a, std::uint64_t b) {
#if defined(__wasm__)
  return MulWideByHalves(a, b);
#else
  return static_cast<U128>(a) * b;  // one multiply instruction
#endif
}

inline SoftExtended Mul(SoftExtended a, SoftExtended b) {
  const bool negative = Negative(a) != Negative(b);
  if (!IsNormal(a) || !IsNormal(b)) {
    if (IsUnsupported(a) || IsUnsupported(b)) return Invalid();
    if (IsNaN(a) || IsNaN(b)) return NaNResult(a, b);
    NoteDenormals(a, b);
    const bool ai = IsInf(a), bi = IsInf(b), az = IsZero(a), bz = IsZero(b);
    if ((ai && bz) || (az && bi)) return Invalid();
    if (ai || bi) return Make(negative, kExponentMask, kIntegerBit);
    if (az || bz) return Make(negative, 0, 0);
  }
  const Unpacked ua = Unpack(a), ub = Unpack(b);
  U128 m = MulWide(ua.significand, ub.significand);  // bit 127 or 126 on top
  int exponent = ua.exponent + ub.exponent + 1;
  if ((m >> 127) == 0) {
    m <<= 1;
    --exponent;
  }
  return Round(negative, exponent, m, false);
}

// (high × 2^64) ÷ d for d with its top bit set and high < d, so that the
// quotient fits 64 bits.
struct Quotient {
  std::uint64_t quotient;
  std::uint64_t remainder;
};
// Two 32-bit digits, each from one 64-bit division and at most two
// corrections (Knuth's algorithm D): for the processors without a 128-bit
// by 64-bit divide, where the compiler's 128-bit division is a slow library
// routine (WebAssembly, aarch64).
inline Quotient DivideShiftedByDigits(std::uint64_t high, std::uint64_t d) {
  const std::uint64_t d1 = d >> 32, d0 = d & 0xFFFFFFFFULL;
  // One digit of (u × 2^32) ÷ d for u < d; u becomes the remainder.
  const auto digit = [d, d1, d0](std::uint64_t& u) {
    std::uint64_t q = u / d1, rest = u - q * d1;
    while (q >> 32 != 0 || q * d0 > rest << 32) {
      --q;
      rest += d1;
      if (rest >> 32 != 0) break;
    }
    u = (u << 32) - q * d;  // the true remainder is below d: exact modulo 2^64
    return q;
  };
  std::uint64_t u = high;
  const std::uint64_t q1 = digit(u);
  const std::uint64_t q0 = digit(u);
  return {q1 << 32 | q0, u};
}
inline Quotient DivideShifted(std::uint64_t high, std::uint64_t d) {
#if defined(__x86_64__)
  // The library's 128-bit division is one divide instruction here.
  const U128 n = static_cast<U128>(high) << 64;
  const std::uint64_t q = static_cast<std::uint64_t>(n / d);
  return {q, static_cast<std::uint64_t>(n - static_cast<U128>(q) * d)};
#else
  return DivideShiftedByDigits(high, d);
#endif
}

inline SoftExtended Div(SoftExtended a, SoftExtended b) {
  const bool negative = Negative(a) != Negative(b);
  if (!IsNormal(a) || !IsNormal(b)) {
    if (IsUnsupported(a) || IsUnsupported(b)) return Invalid();
    if (IsNaN(a) || IsNaN(b)) return NaNResult(a, b);
    const bool ai = IsInf(a), bi = IsInf(b), az = IsZero(a), bz = IsZero(b);
    if ((ai && bi) || (az && bz)) return Invalid();
    if (bz && !ai) {  // before the denormal flag: a denormal ÷ 0 raises zero-divide only
      status_word |= kZeroDivide;
      return Make(negative, kExponentMask, kIntegerBit);
    }
    NoteDenormals(a, b);
    if (ai) return Make(negative, kExponentMask, kIntegerBit);
    if (bi) return Make(negative, 0, 0);
    if (az) return Make(negative, 0, 0);
  }
  const Unpacked ua = Unpack(a), ub = Unpack(b);
  // 64 or 65 quotient bits; with 64, one more from the remainder. The rest
  // of the remainder is the sticky bit.
  const std::uint64_t divisor = ub.significand;
  const bool high = ua.significand >= divisor;  // a/b ≥ 1 in significands: 65 bits
  const Quotient low = DivideShifted(high ? ua.significand - divisor : ua.significand, divisor);
  U128 q = static_cast<U128>(high ? 1 : 0) << 64 | low.quotient;
  std::uint64_t r = low.remainder;
  int exponent = ua.exponent - ub.exponent;
  if (!high) {
    const bool bit = r >= divisor - r;  // 2r ≥ b
    r = bit ? r - (divisor - r) : r + r;
    q = q << 1 | (bit ? 1 : 0);
    --exponent;
  }
  // q has 65 bits: a/b = q × 2^(exponent − 64).
  return Round(negative, exponent, q << 63, r != 0);
}

inline SoftExtended Sqrt(SoftExtended a) {
  if (IsUnsupported(a)) return Invalid();
  if (IsNaN(a)) return NaNResult(a, a);
  if (IsZero(a)) return a;
  if (Negative(a)) return Invalid();
  NoteDenormals(a, a);
  if (IsInf(a)) return a;
  const Unpacked u = Unpack(a);
  // The radicand u × 2^s with an even power of two left over, in [2^126, 2^128).
  const int s = ((u.exponent - 63 - 63) & 1) != 0 ? 64 : 63;
  const U128 r = static_cast<U128>(u.significand) << s;
  const int exponent = (u.exponent - 63 - s) / 2 + 63;
  // The floor of the root: a double estimate to within 2^12, one Newton
  // step, then exact by the integer test.
  const double top = static_cast<double>(static_cast<std::uint64_t>(r >> 64));
  const double estimate = __builtin_sqrt(top) * 4294967296.0;
  std::uint64_t q = estimate >= 18446744073709551615.0 ? ~0ULL : static_cast<std::uint64_t>(estimate);
  if (q < kIntegerBit) q = kIntegerBit;
  const U128 newton = (static_cast<U128>(q) + r / q) >> 1;
  q = newton > ~0ULL ? ~0ULL : static_cast<std::uint64_t>(newton);
  while (static_cast<U128>(q) * q > r) --q;
  while (q != ~0ULL && static_cast<U128>(q + 1) * (q + 1) <= r) ++q;
  const U128 rem = r - static_cast<U128>(q) * q;
  if (rem != 0) status_word |= kInexact;
  // The root is q + f; f > 1/2 exactly when rem > q (no ties).
  if (rem > q) {
    if (++q == 0) return Make(false, exponent + 1 + kBias, kIntegerBit);
  }
  return Make(false, exponent + kBias, q);
}

// fistp: nearest, ties to even; beyond the range of the integer (or a NaN
// or infinity) the integer indefinite and invalid.
template <class Int>
inline Int RoundToInt(SoftExtended a) {
  constexpr int bits = sizeof(Int) * 8;
  constexpr Int indefinite = static_cast<Int>(static_cast<std::uint64_t>(1) << (bits - 1));
  if (IsUnsupported(a) || IsNaN(a) || IsInf(a)) {
    status_word |= kInvalid;
    return indefinite;
  }
  if (IsZero(a)) return 0;
  const Unpacked u = Unpack(a);
  const bool negative = Negative(a);
  if (u.exponent > 63) {
    status_word |= kInvalid;
    return indefinite;
  }
  // The integer part, the fraction's bits below it.
  std::uint64_t whole = 0, rest = 0;
  bool sticky = false;
  if (u.exponent == 63) {
    whole = u.significand;
  } else if (u.exponent >= 0) {
    whole = u.significand >> (63 - u.exponent);
    rest = u.significand << (u.exponent + 1);
  } else if (u.exponent == -1) {
    rest = u.significand;
  } else {
    sticky = true;  // below one half
  }
  const Rounded rounded = RoundBits(whole, rest, sticky);
  whole = rounded.significand;
  const bool inexact = rounded.inexact;
  // The magnitude fits when below 2^(bits−1), or equal to it when negative.
  const std::uint64_t limit = static_cast<std::uint64_t>(1) << (bits - 1);
  if (whole > limit || (whole == limit && !negative)) {
    status_word |= kInvalid;
    return indefinite;
  }
  if (inexact) status_word |= kInexact;
  return static_cast<Int>(negative ? 0 - whole : whole);
}

inline std::int32_t RoundToInt32(SoftExtended a) { return RoundToInt<std::int32_t>(a); }
inline std::int64_t RoundToInt64(SoftExtended a) { return RoundToInt<std::int64_t>(a); }

// The checked forms, as x87_steps.h's: the status word after the step.
inline SoftExtended Mul(SoftExtended a, SoftExtended b, unsigned short& sw) {
  const SoftExtended r = Mul(a, b);
  sw = status_word;
  return r;
}
inline SoftExtended Add(SoftExtended a, SoftExtended b, unsigned short& sw) {
  const SoftExtended r = Add(a, b);
  sw = status_word;
  return r;
}
inline SoftExtended Sub(SoftExtended a, SoftExtended b, unsigned short& sw) {
  const SoftExtended r = Sub(a, b);
  sw = status_word;
  return r;
}
inline SoftExtended Div(SoftExtended a, SoftExtended b, unsigned short& sw) {
  const SoftExtended r = Div(a, b);
  sw = status_word;
  return r;
}
inline SoftExtended Sqrt(SoftExtended a, unsigned short& sw) {
  const SoftExtended r = Sqrt(a);
  sw = status_word;
  return r;
}
inline std::int32_t RoundToInt32(SoftExtended a, unsigned short& sw) {
  const std::int32_t r = RoundToInt32(a);
  sw = status_word;
  return r;
}
inline std::int64_t RoundToInt64(SoftExtended a, unsigned short& sw) {
  const std::int64_t r = RoundToInt64(a);
  sw = status_word;
  return r;
}

// The exact loads.
constexpr SoftExtended FromUint64(std::uint64_t n, bool negative = false) {
  if (n == 0) return Make(negative, 0, 0);
  const int shift = __builtin_clzll(n);
  return Make(negative, 63 - shift + kBias, n << shift);
}
constexpr SoftExtended FromInt64(std::int64_t n) {
  return FromUint64(n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n), n < 0);
}
constexpr SoftExtended FromInt32(std::int32_t n) { return FromInt64(n); }

// Comparisons: the ordered ones as fcomi (invalid for any NaN), equality
// as fucomi (invalid for a signalling NaN). False when unordered.
inline int CompareOrdered(SoftExtended a, SoftExtended b) {
  const bool az = IsZero(a), bz = IsZero(b);
  if (az && bz) return 0;
  const bool na = Negative(a) && !az, nb = Negative(b) && !bz;
  if (na != nb) return na ? -1 : 1;
  // Same sign: compare magnitudes (denormals by their value).
  const int ea = Biased(a) == 0 ? (a.significand == 0 ? 0 : 1) : Biased(a);
  const int eb = Biased(b) == 0 ? (b.significand == 0 ? 0 : 1) : Biased(b);
  int c;
  if (ea != eb) {
    c = ea < eb ? -1 : 1;
  } else {
    c = a.significand == b.significand ? 0 : (a.significand < b.significand ? -1 : 1);
  }
  return na ? -c : c;
}
inline bool Unordered(SoftExtended a, SoftExtended b, bool signalling_only) {
  const bool bad = IsNaN(a) || IsNaN(b) || IsUnsupported(a) || IsUnsupported(b);
  if (!bad) return false;
  if (!signalling_only || IsSignalling(a) || IsSignalling(b) || IsUnsupported(a) ||
      IsUnsupported(b))
    status_word |= kInvalid;
  return true;
}
inline bool Less(SoftExtended a, SoftExtended b) {
  if (Unordered(a, b, false)) return false;
  NoteDenormals(a, b);
  return CompareOrdered(a, b) < 0;
}
inline bool Greater(SoftExtended a, SoftExtended b) { return Less(b, a); }
inline bool GreaterEqual(SoftExtended a, SoftExtended b) {
  if (Unordered(a, b, false)) return false;
  NoteDenormals(a, b);
  return CompareOrdered(a, b) >= 0;
}
inline bool Equal(SoftExtended a, SoftExtended b) {
  if (Unordered(a, b, true)) return false;
  NoteDenormals(a, b);
  return CompareOrdered(a, b) == 0;
}

// Truncation of a value known to be in [0, 2^32).
inline std::uint32_t TruncateToUint32(SoftExtended a) {
  if (IsZero(a) || Biased(a) < kBias) return 0;
  const Unpacked u = Unpack(a);
  return static_cast<std::uint32_t>(u.significand >> (63 - u.exponent));
}

}  // namespace soft
}  // namespace arith
