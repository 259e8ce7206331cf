// SPDX-License-Identifier: MIT
// Any bytes as field text, under either decimal mark (a first byte ","
// selects the comma, any other the point). Properties: the two parse entry
// points agree, the parse neither depends on nor leaves a pending fault
// condition, and a solver value n/100 formats to the plain decimal of n,
// which parses back to the same value. Over the software arithmetic (on
// x86) the values pass to the x87's long double by their bits for the
// checks (TAVOLINE_X87_BRIDGE), and the pending faults are the software
// status word's.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "arith/decimal_text.h"
#include "arith/failures.h"
#include "arith/fp_env.h"
#include "fuzz_check.h"

namespace {

static_assert(LDBL_MANT_DIG == 64, "the checks compute in the x87's extended format");

// The fault conditions pending in the arithmetic's status word (invalid
// operation, division by zero, overflow); the quiet ones may stay set.
unsigned short PendingFaults() {
#if TAVOLINE_SOFT_EXTENDED
  return arith::soft::Status() & arith::soft::kFaults;
#else
  unsigned short sw;
  asm volatile("fnstsw %0" : "=a"(sw));
  return sw & 0x0D;
#endif
}

// Leaves an overflow pending, as a caller's own masked step might.
void RaiseOverflowFlag() {
#if TAVOLINE_SOFT_EXTENDED
  (void)arith::soft::Mul(arith::Extended(LDBL_MAX), arith::ext::FromInt(2));
#else
  volatile long double big = LDBL_MAX;
  volatile long double twice = big * 2;
  (void)twice;
#endif
}

bool SameValue(long double a, long double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

// The plain decimal of n / 100: what FormatDecimal must give for a solver value.
std::string PlainHundredths(std::int64_t n, char mark) {
  std::string out = n < 0 ? "-" : "";
  const std::int64_t m = n < 0 ? -n : n;
  out += std::to_string(m / 100);
  const int cents = static_cast<int>(m % 100);
  if (cents != 0) {
    out += mark;
    out += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) out += static_cast<char>('0' + cents % 10);
  }
  return out;
}

// n when v is exactly the extended value n / 100 for a 32-bit n.
std::optional<std::int64_t> SolverCount(long double v) {
  const long double h = v * 100;
  if (!(h >= -2147483648.0L && h <= 2147483647.0L) || h != std::nearbyint(h)) return std::nullopt;
  const auto n = static_cast<std::int64_t>(h);
  if (static_cast<long double>(n) / 100 != v) return std::nullopt;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  arith::SetupFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char mark = data[0] == ',' ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  arith::ResetFloatingPoint();
  const std::optional<long double> value = arith::TryParseDecimal(text, mark);
  FUZZ_CHECK(PendingFaults() == 0);
  FUZZ_CHECK(arith::CurrentControlWord() == arith::kControlWord);

  try {
    const long double thrown_or_not = arith::ParseDecimal(text, mark);
    FUZZ_CHECK(value && SameValue(thrown_or_not, *value));
  } catch (const arith::EConvertError& e) {
    FUZZ_CHECK(!value);
    FUZZ_CHECK(e.Message() == "'" + std::string(text) + "' は浮動小数点数ではありません");
  }
  FUZZ_CHECK(PendingFaults() == 0);

  // A fault the caller left pending does not make the text no number.
  RaiseOverflowFlag();
  const std::optional<long double> despiteFlag = arith::TryParseDecimal(text, mark);
  FUZZ_CHECK(despiteFlag.has_value() == value.has_value());
  FUZZ_CHECK(!value || SameValue(*despiteFlag, *value));
  FUZZ_CHECK(PendingFaults() == 0);
  if (!value) return 0;

  // A value is finite: infinities and NaNs only come from overflow or an
  // invalid step, which make the text no number.
  FUZZ_CHECK(std::isfinite(*value));
  const std::string formatted = arith::FormatDecimal(*value, mark);
  const std::optional<long double> again = arith::TryParseDecimal(formatted, mark);
  FUZZ_CHECK(again);
  if (std::fabs(*value) >= LDBL_MIN) {
    // Fifteen significant digits, plus the rounding of the parse itself.
    FUZZ_CHECK(std::fabs(*again - *value) <= std::fabs(*value) * 1e-14L);
  } else {
    FUZZ_CHECK(formatted == "0");
  }
  if (const std::optional<std::int64_t> n = SolverCount(*value)) {
    FUZZ_CHECK(formatted == PlainHundredths(*n, mark));
    FUZZ_CHECK(*again == *value);
  }
  arith::ResetFloatingPoint();
  return 0;
}
