// SPDX-License-Identifier: MIT
#include "win32/application_title.h"

#include <windows.h>

#include "calc/application_title.h"
#include "settings/settings_path.h"
#include "platform/wide_text.h"

namespace win32 {

// Hands calc::TitleFromPath narrow text and a callback that widens it, lowers it in place and
// narrows it again; ApplicationTitle does this on its first call and keeps the result.
std::wstring TitleFromPath(std::wstring_view path) {
  return Widen(calc::TitleFromPath(Narrow(path), [](std::string_view text) {
    std::wstring wide = Widen(text);
    CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return Narrow(wide);
  }));
}

const std::wstring& ApplicationTitle() {
  static const std::wstring title = TitleFromPath(Widen(settings::ExecutablePath()));
  return title;
}

}  // namespace win32
