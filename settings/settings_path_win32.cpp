// SPDX-License-Identifier: MIT
// The executable's path as Windows reports it, and the settings file beside
// it: "\", "/" and the drive colon separate folders there.
#include "settings/settings_path.h"

#include <windows.h>

#include <vector>

#include "platform/wide_text.h"

namespace settings {

std::string ExecutablePath() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    // A result that fills the buffer was cut: try a larger one.
    if (n < buffer.size()) return ExecutablePlace(win32::Narrow(std::wstring_view(buffer.data(), n)));
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

// Windows keeps a running executable's file in place: the path is final.
std::string ExecutablePlace(std::string reported) { return reported; }

std::string_view FolderSeparators() { return "\\/:"; }

bool FolderNamesIgnoreCase() { return true; }

}  // namespace settings
