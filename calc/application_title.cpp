// SPDX-License-Identifier: MIT
#include "calc/application_title.h"

namespace calc {
namespace {

constexpr std::size_t kMaxTitlePathBytes = 255;

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The longest prefix of at most `limit` bytes that ends on a whole UTF-8
// character, so that a long path never leaves half a character behind.
std::string_view WholeCharacterPrefix(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && IsContinuation(text[end])) --end;
  return text.substr(0, end);
}

}  // namespace

std::string TitleFromPath(std::string_view path, const LowerCase& lower) {
  path = WholeCharacterPrefix(path, kMaxTitlePathBytes);
  const std::size_t separator = path.find_last_of("/\\");
  std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
  name = name.substr(0, name.find('.'));
  if (name.empty()) return {};
  std::size_t first = 1;
  while (first < name.size() && IsContinuation(name[first])) ++first;
  return std::string(name.substr(0, first)) + lower(name.substr(first));
}

}  // namespace calc
