// SPDX-License-Identifier: MIT
// The program's title: the caption of both message boxes and the name of
// the taskbar entry. The calculator window has a caption of its own.
#pragma once

#include <QString>

#include <string_view>

namespace shell {

// The title made from an executable path: the file name (after the last
// '/' or '\'), cut at its first '.', every character after the first in
// lower case. Only the first 255 bytes of the path count.
QString TitleFromPath(std::string_view path);

// The running program's title, worked out once from its executable path.
const QString& ApplicationTitle();

}  // namespace shell
