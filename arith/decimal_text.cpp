// SPDX-License-Identifier: MIT
#include "arith/decimal_text.h"

#include <cstdint>

#include "arith/exact_scaling.h"
#include "arith/failures.h"
#include "arith/powers_of_ten.h"
#include "arith/user_decimal_mark.h"
#include "arith/fpu_steps.h"

namespace arith {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// x scaled by 10^e, one rounded multiplication (e > 0) or division (e < 0)
// per table entry.
Extended ScaleByPowerOfTen(Extended x, std::int64_t e) {
  if (e == 0) return x;
  constexpr auto kStep1 = static_cast<std::int64_t>(powers::kStep1);
  constexpr auto kStep2 = static_cast<std::int64_t>(powers::kStep2);
  constexpr auto kRound1 = static_cast<std::int64_t>(powers::P1.size());
  if (e <= -static_cast<std::int64_t>(powers::kSpan)) return Extended{};
  const std::int64_t m = e < 0 ? -e : e;
  const auto step = [e](Extended v, Extended p) {
    return e > 0 ? fpu::Mul(v, p) : fpu::Div(v, p);
  };
  x = step(x, powers::P0[m % kStep1]);
  if ((m / kStep1) % kRound1 != 0) x = step(x, powers::P1[(m / kStep1) % kRound1]);
  if (m / kStep2 != 0) x = step(x, powers::P2[m / kStep2]);
  return x;
}

}  // namespace

int DecimalExponentEstimate(int e) {
  // floor(e × log10(2)) with log10(2) as 1292913986 / 2^32; over the whole
  // exponent range the same as the x87's rounded product by log10(2)
  // (checked by the tests).
  return static_cast<int>((static_cast<std::int64_t>(e) * 1292913986) >> 32);
}

namespace {

void SkipSpaces(std::string_view text, std::size_t& i) {
  while (i < text.size() && text[i] == ' ') ++i;
}

// Below it, whole × 10 + 9 < 10^18 < 2^63: exact in an integer, and in the
// extended format's 64-bit significand.
constexpr std::uint64_t kExactDigitsLimit = 100000000000000000;  // 10^17
constexpr Extended kTen = ext::FromInt(10);

// The parse itself into `value`; false when the text is no number. Flags
// are tested by the caller.
bool Scan(std::string_view text, char mark, Extended& value) {
  std::size_t i = 0;
  SkipSpaces(text, i);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // The digits before and after the mark, each one rounded x × 10 and one
  // rounded + digit. While the value stays below 10^18 every such step is
  // exact, so an integer holds the same value at a fraction of the cost;
  // beyond, the extended steps themselves.
  std::uint64_t whole = 0;
  Extended x{};
  bool exact = true;
  std::size_t digits = 0;
  std::int64_t e = 0;  // minus the digits after the mark
  bool seen_mark = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      const int digit = c - '0';
      if (exact && whole < kExactDigitsLimit) {
        whole = whole * 10 + static_cast<std::uint64_t>(digit);
      } else {
        if (exact) x = ext::FromUint(whole);
        exact = false;
        x = fpu::Mul(x, kTen);
        x = fpu::Add(x, ext::FromInt(digit));
      }
      ++digits;
      if (seen_mark) --e;
    } else if (c == mark && !seen_mark) {
      seen_mark = true;
    } else {
      break;
    }
  }
  if (digits == 0 && !seen_mark) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negative_exponent = text[i] == '-';
      ++i;
    }
    // Stops once k reaches 500: a further digit is left over and fails below.
    std::int64_t k = 0;
    while (k < 500 && i < text.size() && IsDigit(text[i])) k = k * 10 + (text[i++] - '0');
    e += negative_exponent ? -k : k;
  }
  SkipSpaces(text, i);
  if (i != text.size()) return false;
  const Extended scaled = ScaleByPowerOfTen(exact ? ext::FromUint(whole) : x, e);
  value = negative ? ext::Neg(scaled) : scaled;
  return true;
}

}  // namespace

char ReadDecimalMarkFromLocale() {
  const char mark = UserDecimalMark();
  return IsDecimalMark(mark) ? mark : '.';
}

bool TryParseDecimals(std::span<const std::string_view> texts, char mark,
                      std::span<Extended> values) {
  // The conversion never changes the control word. It starts and ends with
  // no fault condition pending and judges by the sticky flags of its own
  // steps; the quiet flags (inexact, underflow, denormal) are never tested,
  // and clearing costs more than testing. A test waits for every step
  // before it: one for all the texts.
  if (fpu::Status() & fpu::kFaults) fpu::ClearStatus();
  bool numbers = true;
  for (std::size_t i = 0; i < texts.size() && numbers; ++i) numbers = Scan(texts[i], mark, values[i]);
  const unsigned short after = fpu::Status();
  if (after & fpu::kFaults) {
    fpu::ClearStatus();
    if (after & (fpu::kInvalid | fpu::kOverflow)) return false;
  }
  return numbers;
}

std::optional<Extended> TryParseDecimal(std::string_view text, char mark) {
  Extended value;
  if (!TryParseDecimals({&text, 1}, mark, {&value, 1})) return std::nullopt;
  return value;
}

Extended ParseDecimal(std::string_view text, char mark) {
  if (std::optional<Extended> value = TryParseDecimal(text, mark)) return *value;
  std::string message;
  message.reserve(text.size() + 48);
  message.append("'").append(text).append("' は浮動小数点数ではありません");
  throw EConvertError(std::move(message));
}

std::string FormatDecimal(Extended value, char mark) {
  if (ext::IsNaN(value)) return "NAN";
  if (ext::IsInf(value)) return "INF";
  const ext::Bits bits = ext::BitsOf(value);
  const int biased = bits.sign_exponent & 0x7FFF;
  if (biased == 0) return "0";  // zero and denormals
  const Extended magnitude = ext::Abs(value);

  // N with 10^(N-1) <= |v| < 10^N. The estimate from the binary exponent
  // is exact or one too small; the scaled value tells which. The scaling is
  // exact and rounds once.
  int N = DecimalExponentEstimate(biased - 16383) + 1;
  constexpr std::uint64_t k1e18 = 1000000000000000000;
  std::uint64_t digits18 = RoundedScaledMagnitude(magnitude, 18 - N);
  if (digits18 >= k1e18) {
    // The estimate was one too small (or the value rounds up to 10^N, where
    // one digit less gives the same text).
    digits18 = RoundedScaledMagnitude(magnitude, 18 - ++N);
  }

  // Cut to 15 digits, rounding half up on the 16th.
  std::uint64_t digits15 = digits18 / 1000 + (digits18 % 1000 >= 500 ? 1 : 0);
  if (digits15 == 1000000000000000) {
    digits15 = 100000000000000;
    ++N;
  }
  char buffer[16];
  int count = 15;
  for (int i = 14; i >= 0; --i) {
    buffer[i] = static_cast<char>('0' + digits15 % 10);
    digits15 /= 10;
  }
  while (count > 1 && buffer[count - 1] == '0') --count;
  const std::string_view d(buffer, static_cast<std::size_t>(count));

  std::string out;  // a solver value's text fits the string's own buffer
  if ((bits.sign_exponent & 0x8000) != 0) out += '-';
  if (N > 15 || N < -3) {
    out += d[0];
    if (d.size() > 1) out.append(1, mark).append(d.substr(1));
    out += 'E';
    const int exponent = N - 1;
    if (exponent < 0) out += '-';
    out += std::to_string(exponent < 0 ? -exponent : exponent);
  } else if (N <= 0) {
    out.append("0").append(1, mark).append(static_cast<std::size_t>(-N), '0').append(d);
  } else {
    const std::size_t whole = static_cast<std::size_t>(N);
    if (d.size() <= whole) {
      out.append(d).append(whole - d.size(), '0');
    } else {
      out.append(d.substr(0, whole)).append(1, mark).append(d.substr(whole));
    }
  }
  return out;
}

}  // namespace arith
