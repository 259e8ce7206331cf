// SPDX-License-Identifier: MIT
#include "arith/fixed_text.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "arith/fpu_steps.h"

namespace arith {

namespace {

// "00" to "99", two digits at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// 10^k for k = 0..19.
constexpr auto kPowers = [] {
  std::array<std::uint64_t, 20> p{};
  p[0] = 1;
  for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
  return p;
}();

// The number of decimal digits of m (none for 0).
int DigitCount(std::uint64_t m) {
  // log10(2) ≈ 1233 / 4096 turns the bit count into the digit count or
  // one less.
  const int guess = static_cast<int>((64 - __builtin_clzll(m | 1)) * 1233 >> 12);
  return guess + (m >= kPowers[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// The digits of m, ending at p; returns where they start.
template <class UInt>
char* WriteDigitsBefore(UInt m, char* p) {
  while (m >= 100) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[static_cast<std::size_t>(m % 100) * 2], 2);
    m /= 100;
  }
  if (m >= 10) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[static_cast<std::size_t>(m) * 2], 2);
  } else {
    *--p = static_cast<char>('0' + m);
  }
  return p;
}

// m ÷ 10^D, all D decimals kept, from `out` on. D is a constant, so that
// the divisions are multiplications; the figures have 1 to 3 decimals.
template <int D, class UInt>
char* WriteDecimals(UInt m, char mark, char* out) {
  constexpr auto scale = static_cast<UInt>(kPowers[D]);
  UInt fraction = m % scale;
  char* p = out + std::max(DigitCount(m / scale), 1);
  WriteDigitsBefore(m / scale, p);
  if constexpr (D > 0) {
    *p++ = mark;
    for (int k = D - 1; k >= 0; --k, fraction /= 10) p[k] = static_cast<char>('0' + fraction % 10);
  }
  return p + D;
}

// Any count of decimals.
template <class UInt>
char* WriteAnyDecimals(UInt m, int decimals, char mark, char* out) {
  const int digits = std::max(DigitCount(m), decimals + 1);
  char* const end = out + digits + 1;
  const auto scale = static_cast<UInt>(kPowers[static_cast<std::size_t>(decimals)]);
  char* p = end;
  for (UInt f = m % scale; p > end - decimals; f /= 10) *--p = static_cast<char>('0' + f % 10);
  *--p = mark;
  WriteDigitsBefore(m / scale, p);
  return end;
}

// m ÷ 10^decimals with its trailing zeros gone, from `out` on.
template <class UInt>
char* WriteUnsigned(UInt m, int decimals, char mark, char* out) {
  while (decimals > 0 && m % 10 == 0) {
    m /= 10;
    --decimals;
  }
  switch (decimals) {
    case 0: return WriteDecimals<0>(m, mark, out);
    case 1: return WriteDecimals<1>(m, mark, out);
    case 2: return WriteDecimals<2>(m, mark, out);
    case 3: return WriteDecimals<3>(m, mark, out);
    default: return WriteAnyDecimals(m, decimals, mark, out);
  }
}

}  // namespace

char* WriteFixedText(Rounded value, char mark, char* out) {
  // The magnitude as unsigned, so that the most negative n has one too.
  const std::uint64_t m = value.n < 0 ? 0 - static_cast<std::uint64_t>(value.n)
                                      : static_cast<std::uint64_t>(value.n);
  if (value.n < 0) *out++ = '-';
  // 32-bit arithmetic whenever m and 10^decimals fit: cheaper divisions.
  return m <= UINT32_MAX && value.decimals <= 9
             ? WriteUnsigned(static_cast<std::uint32_t>(m), value.decimals, mark, out)
             : WriteUnsigned(m, value.decimals, mark, out);
}

std::string FixedText(Rounded value, char mark) {
  char text[kFixedTextMax];
  const char* const end = WriteFixedText(value, mark, text);
  return std::string(text, static_cast<std::size_t>(end - text));
}

std::optional<std::int64_t> ExactHundredths(Extended v) {
  // The bound first, so that no step below can overflow (a NaN fails it).
  constexpr Extended kBound = ext::FromInt(kExactHundredthsBound / 100);
  constexpr Extended kMinusBound = ext::FromInt(-kExactHundredthsBound / 100);
  constexpr Extended kHundred = ext::FromInt(100);
  if (!(ext::Less(v, kBound) && ext::Greater(v, kMinusBound))) return std::nullopt;
  // Only inexact can be set (|v × 100| < 10^15), so the status is not read:
  // a read waits for every step before it.
  const Extended h = fpu::Mul(v, kHundred);
  const std::int64_t n = fpu::RoundToInt64(h);
  const Extended back = fpu::Div(ext::FromInt(n), kHundred);
  const bool exact = ext::Equal(back, v);
  if (!exact) return std::nullopt;
  return n;
}

}  // namespace arith
