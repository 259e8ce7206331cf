// SPDX-License-Identifier: MIT
#include "shell/application_title.h"

#include "calc/application_title.h"
#include "settings/settings_path.h"

#include <optional>

namespace shell {

QString TitleFromPath(std::string_view path) {
  const std::string title = calc::TitleFromPath(path, [](std::string_view text) {
    // Lower-casing goes through UTF-16, so letters outside ASCII change too.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
  });
  return QString::fromStdString(title);
}

namespace {

// The empty optional means "not derived yet", which keeps it apart from a title that came out
// empty.
std::optional<QString>& DerivedTitle() {
  static std::optional<QString> title;
  return title;
}

}  // namespace

void DeriveApplicationTitle() { DerivedTitle() = TitleFromPath(settings::ExecutablePath()); }

const QString& ApplicationTitle() {
  if (!DerivedTitle()) DeriveApplicationTitle();
  // The reference points into the static, so running DeriveApplicationTitle again changes the text
  // behind references already handed out.
  return *DerivedTitle();
}

}  // namespace shell
