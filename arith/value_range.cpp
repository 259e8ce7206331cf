// SPDX-License-Identifier: MIT
#include "arith/value_range.h"

#include "arith/checked_steps.h"

namespace arith {

std::variant<std::uint32_t, RangeRefusal> CountRangeRows(long double from, long double to,
                                                         long double step) {
  if (step == 0) return RangeRefusal::ZeroStep;
  if (from == to) return std::uint32_t{1};
  if ((to > from) != (step > 0)) return RangeRefusal::WrongSign;
  // Overflow gives an infinity, which fails the bound like any large count.
  ClearFaultFlags();
  const long double q = x87::Add(x87::Div(x87::Sub(to, from), step), 1e-9L);
  ClearFaultFlags();
  if (!(q < kMaxRangeRows)) return RangeRefusal::TooManyRows;
  return static_cast<std::uint32_t>(q) + 1;  // q is positive: truncation is floor
}

long double RangeValue(long double from, long double step, std::uint32_t i) {
  ClearFaultFlags();
  return Checked::Add(from, Checked::Mul(static_cast<long double>(i), step));
}

}  // namespace arith
