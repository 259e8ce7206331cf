// SPDX-License-Identifier: MIT
#include "arith/value_range.h"

#include "arith/checked_steps.h"

namespace arith {
namespace {

// 1e-9 rounded to extended.
constexpr Extended kBillionth = ext::FromBits(0x3fe1, 0x89705f4136b4a597);
constexpr Extended kRowsBound = ext::FromUint(kMaxRangeRows);

}  // namespace

std::variant<std::uint32_t, RangeRefusal> CountRangeRows(Extended from, Extended to,
                                                         Extended step) {
  const Extended zero{};
  if (ext::Equal(step, zero)) return RangeRefusal::ZeroStep;
  if (ext::Equal(from, to)) return std::uint32_t{1};
  if (ext::Greater(to, from) != ext::Greater(step, zero)) return RangeRefusal::WrongSign;
  // Overflow gives an infinity, which fails the bound like any large count.
  ClearFaultFlags();
  const Extended d = fpu::Sub(to, from);
  const Extended rows = fpu::Div(d, step);
  const Extended q = fpu::Add(rows, kBillionth);
  ClearFaultFlags();
  if (!ext::Less(q, kRowsBound)) return RangeRefusal::TooManyRows;
  return ext::TruncateToUint32(q) + 1;  // q is positive: truncation is floor
}

Extended RangeValue(Extended from, Extended step, std::uint32_t i) {
  ClearFaultFlags();
  const Extended v = Checked::Mul(ext::FromUint(i), step);
  return Checked::Add(from, v);
}

}  // namespace arith
