// SPDX-License-Identifier: MIT
#include "win32/application_title.h"

#include <windows.h>

#include "settings/settings_path.h"
#include "win32/wide_text.h"

namespace win32 {

std::wstring TitleFromPath(std::wstring_view path) {
  path = path.substr(0, 255);
  const std::size_t separator = path.find_last_of(L"\\/");
  std::wstring title(separator == std::wstring_view::npos ? path : path.substr(separator + 1));
  title = title.substr(0, title.find(L'.'));
  if (title.size() > 1) CharLowerBuffW(title.data() + 1, static_cast<DWORD>(title.size() - 1));
  return title;
}

const std::wstring& ApplicationTitle() {
  static const std::wstring title = TitleFromPath(Widen(settings::ExecutablePath()));
  return title;
}

}  // namespace win32
