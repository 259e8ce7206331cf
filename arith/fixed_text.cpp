// SPDX-License-Identifier: MIT
#include "arith/fixed_text.h"

#include <array>
#include <cstring>

#include "arith/x87_steps.h"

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

// The digits of m, ending at p; returns where they start. UInt is 32 bits
// wide whenever m fits, which makes the divisions cheaper.
template <class UInt>
char* WriteDigits(UInt m, int decimals, char mark, char* p) {
  while (decimals > 0 && m % 10 == 0) {  // trailing zeros of the fraction
    m /= 10;
    --decimals;
  }
  if (decimals > 0) {
    for (int i = 0; i < decimals; ++i) {
      *--p = static_cast<char>('0' + m % 10);
      m /= 10;
    }
    *--p = mark;
  }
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

}  // namespace

char* WriteFixedTextBefore(Rounded value, char mark, char* end) {
  // The magnitude as unsigned, so that the most negative n has one too.
  const std::uint64_t m = value.n < 0 ? 0 - static_cast<std::uint64_t>(value.n)
                                      : static_cast<std::uint64_t>(value.n);
  char* p = m <= UINT32_MAX ? WriteDigits(static_cast<std::uint32_t>(m), value.decimals, mark, end)
                            : WriteDigits(m, value.decimals, mark, end);
  if (value.n < 0) *--p = '-';
  return p;
}

std::string FixedText(Rounded value, char mark) {
  char text[kFixedTextMax];
  char* const end = text + sizeof text;
  const char* const start = WriteFixedTextBefore(value, mark, end);
  return std::string(start, static_cast<std::size_t>(end - start));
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
