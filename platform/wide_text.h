// SPDX-License-Identifier: MIT
// Text is UTF-8 inside the programs and UTF-16 at every Windows call.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

// UTF-8 to UTF-16; invalid bytes become U+FFFD.
std::wstring Widen(std::string_view utf8);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Narrow(std::wstring_view utf16);

}  // namespace win32
