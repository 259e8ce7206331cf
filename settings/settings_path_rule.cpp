// SPDX-License-Identifier: MIT
// The settings file's name from the executable's, the same on every system
// but for the folder separators.
#include "settings/settings_path.h"

namespace settings {

std::string SettingsPath(std::string_view executablePath) {
  const std::size_t separator = executablePath.find_last_of(FolderSeparators());
  const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
  const std::size_t dot = executablePath.rfind('.');
  const bool hasExtension = dot != std::string_view::npos && dot >= nameStart;
  std::string path(executablePath.substr(0, hasExtension ? dot : executablePath.size()));
  path += ".ini";
  return path;
}

}  // namespace settings
