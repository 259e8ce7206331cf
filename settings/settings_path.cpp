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

std::string_view FolderSeparators() { return "/"; }

bool FolderNamesIgnoreCase() { return false; }

}  // namespace settings
