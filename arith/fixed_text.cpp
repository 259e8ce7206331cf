// SPDX-License-Identifier: MIT
#include "arith/fixed_text.h"

#include <cstdint>

namespace arith {

std::string FixedText(Rounded value, char mark) {
  // Digits from the last one backwards; the magnitude as unsigned, so that
  // the most negative n has one too.
  std::uint64_t m = value.n < 0 ? 0 - static_cast<std::uint64_t>(value.n)
                                : static_cast<std::uint64_t>(value.n);
  char buffer[48];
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
  return std::string(p, end);
}

}  // namespace arith
