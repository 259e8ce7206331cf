// SPDX-License-Identifier: MIT
#include "settings/settings_path.h"

#include <unistd.h>

#include <vector>

namespace settings {

std::string ExecutablePath() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    // A result that fills the buffer may have been cut: try a larger one.
    if (static_cast<std::size_t>(n) < buffer.size()) return ExecutablePlace(std::string(buffer.data(), n));
    buffer.resize(buffer.size() * 2);
  }
}

std::string ExecutablePlace(std::string reported) {
  constexpr std::string_view kDeleted = " (deleted)";
  if (reported.ends_with(kDeleted) && access(reported.c_str(), F_OK) != 0) {
    reported.resize(reported.size() - kDeleted.size());
  }
  return reported;
}

std::string SettingsPath(std::string_view executablePath) {
  const std::size_t slash = executablePath.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = executablePath.rfind('.');
  const bool hasExtension = dot != std::string_view::npos && dot >= nameStart;
  std::string path(executablePath.substr(0, hasExtension ? dot : executablePath.size()));
  path += ".ini";
  return path;
}

}  // namespace settings
