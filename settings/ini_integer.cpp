// SPDX-License-Identifier: MIT
#include "settings/ini_integer.h"

#include <optional>
#include <string>

namespace shell {
namespace {

std::optional<unsigned> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// `digits` after the "$": the 32-bit pattern they spell.
std::optional<std::int32_t> ParseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  int significant = 0;
  for (char c : digits) {
    const std::optional<unsigned> d = HexDigit(c);
    if (!d) return std::nullopt;
    if (value != 0 || *d != 0) ++significant;
    if (significant > 8) return std::nullopt;
    value = value << 4 | *d;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  constexpr std::int64_t kMaxMagnitude = 2147483647;
  std::int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kMaxMagnitude) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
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
      !text.empty() && text.front() == '$' ? ParseHex(text.substr(1)) : ParseDecimal(text);
  return value.value_or(fallback);
}

}  // namespace shell
