// SPDX-License-Identifier: MIT
// The program's title (the caption of both message boxes and the name of
// the taskbar entry), made from the executable's path by one rule on every
// platform. The calculator window has a caption of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace calc {

// The platform's own lower-case mapping of a UTF-8 text.
using LowerCase = std::function<std::string(std::string_view utf8)>;

// Only the first 255 bytes of the path count (cut back to a whole UTF-8
// character); of them the file name after the last '/' or '\', cut at its
// first '.', with every character after the first in lower case.
std::string TitleFromPath(std::string_view path, const LowerCase& lower);

}  // namespace calc
