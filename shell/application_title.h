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

// Works out the running program's title from its executable path. The
// program calls it once, as it creates the application object, so that an
// executable replaced or removed later leaves the title as it was.
void DeriveApplicationTitle();

// The title that DeriveApplicationTitle worked out (derived at the first
// call when it has not run).
const QString& ApplicationTitle();

}  // namespace shell
