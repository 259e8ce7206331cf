// SPDX-License-Identifier: MIT
// The program's title, the caption of both message boxes: from the
// executable's file name.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

// The file name after the last "\" (or "/") of the first 255 characters of
// `path`, cut at its first ".", every character after the first in lower
// case (by the system's own case mapping).
std::wstring TitleFromPath(std::wstring_view path);

// The running program's title (from GetModuleFileNameW), worked out once.
const std::wstring& ApplicationTitle();

}  // namespace win32
