// SPDX-License-Identifier: MIT
#include "arith/fixed_text.h"

#include <cstring>

#include "arith/x87_steps.h"

namespace arith {

std::size_t WriteFixedText(Rounded value, char mark, char* out) {
  // Digits from the last one backwards; the magnitude as unsigned, so that
  // the most negative n has one too.
  std::uint64_t m = value.n < 0 ? 0 - static_cast<std::uint64_t>(value.n)
                                : static_cast<std::uint64_t>(value.n);
  char buffer[kFixedTextMax + 24];
  char* end = buffer + sizeof buffer;
  char* p = end;
  int decimals = value.decimals;
  while (decimals > 0 && m % 10 == 0) {  // trailing zeros of the fraction
    m /= 10;
    --decimals;
  }
  for (int i = 0; i < decimals; ++i) {
    *--p = static_cast<char>('0' + m % 10);
    m /= 10;
  }
  if (decimals > 0) *--p = mark;
  do {
    *--p = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  if (value.n < 0) *--p = '-';
  const auto size = static_cast<std::size_t>(end - p);
  std::memcpy(out, p, size);
  return size;
}

std::string FixedText(Rounded value, char mark) {
  char text[kFixedTextMax];
  return std::string(text, WriteFixedText(value, mark, text));
}

std::optional<std::int64_t> ExactHundredths(long double v) {
  // The bound first, so that no step below can overflow (a NaN fails it).
  constexpr long double kBound = kExactHundredthsBound / 100;
  if (!(v < kBound && v > -kBound)) return std::nullopt;
  unsigned short sw;  // only inexact can be set: |v × 100| < 10^15
  const std::int64_t n = x87::RoundToInt64(x87::Mul(v, 100.0L), sw);
  const bool exact = x87::Div(static_cast<long double>(n), 100.0L) == v;
  if (!exact) return std::nullopt;
  return n;
}

}  // namespace arith
