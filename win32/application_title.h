// SPDX-License-Identifier: MIT
// The program's title, the caption of both message boxes: from the
// executable's file name.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

// calc::TitleFromPath of `path` with the system's own lower-case mapping.
std::wstring TitleFromPath(std::wstring_view path);

// The running program's title (from GetModuleFileNameW), worked out once.
const std::wstring& ApplicationTitle();

}  // namespace win32
