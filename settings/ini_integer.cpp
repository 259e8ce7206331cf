// SPDX-License-Identifier: MIT
#include "settings/ini_integer.h"

#include <charconv>
#include <optional>
#include <string>

namespace settings {
namespace {

// The whole text as one number in `base`, else nothing.
template <class T>
std::optional<T> Whole(std::string_view text, int base) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// `digits` after the "$": the 32-bit pattern they spell (any number of
// leading zeros; no sign).
std::optional<std::int32_t> ParseHex(std::string_view digits) {
  const std::optional<std::uint32_t> pattern = Whole<std::uint32_t>(digits, 16);
  if (!pattern) return std::nullopt;
  return static_cast<std::int32_t>(*pattern);
}

// One sign, then the magnitude: read unsigned, so that the sign is never
// read twice and -2147483648 stays out of range as the rule has it.
std::optional<std::int32_t> ParseDecimalDigits(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  constexpr std::uint32_t kMaxMagnitude = 2147483647;
  const std::optional<std::uint32_t> magnitude = Whole<std::uint32_t>(text, 10);
  if (!magnitude || *magnitude > kMaxMagnitude) return std::nullopt;
  const auto m = static_cast<std::int32_t>(*magnitude);
  return negative ? -m : m;
}

}  // namespace

std::int32_t ParseIniInteger(std::string_view text, std::int32_t fallback) {
  std::string rewritten;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    rewritten = "$";
    rewritten += text.substr(2);
    text = rewritten;
  }
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  const std::optional<std::int32_t> value =
      !text.empty() && text.front() == '$' ? ParseHex(text.substr(1)) : ParseDecimalDigits(text);
  return value.value_or(fallback);
}

}  // namespace settings
