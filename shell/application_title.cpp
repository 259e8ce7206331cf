// SPDX-License-Identifier: MIT
#include "shell/application_title.h"

#include "settings/settings_path.h"

#include <optional>

namespace shell {
namespace {

constexpr std::size_t kMaxTitlePathBytes = 255;

// The longest prefix of at most `limit` bytes that ends on a whole UTF-8
// character, so that a long path never leaves half a character behind.
std::string_view WholeCharacterPrefix(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

QString TitleFromPath(std::string_view path) {
  path = WholeCharacterPrefix(path, kMaxTitlePathBytes);
  const std::size_t separator = path.find_last_of("/\\");
  std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
  name = name.substr(0, name.find('.'));

  const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  if (text.isEmpty()) return text;
  const qsizetype firstLength = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
  return text.left(firstLength) + text.mid(firstLength).toLower();
}

namespace {

std::optional<QString>& DerivedTitle() {
  static std::optional<QString> title;
  return title;
}

}  // namespace

void DeriveApplicationTitle() { DerivedTitle() = TitleFromPath(settings::ExecutablePath()); }

const QString& ApplicationTitle() {
  if (!DerivedTitle()) DeriveApplicationTitle();
  return *DerivedTitle();
}

}  // namespace shell
