// SPDX-License-Identifier: MIT
// The program's title: the caption of both message boxes and the name of
// the taskbar entry. The calculator window has a caption of its own.
#pragma once

#include <QString>

#include <string_view>

namespace shell {

// calc::TitleFromPath with Qt's lower-case mapping.
QString TitleFromPath(std::string_view path);

// Works out the running program's title from its executable path. The
// program calls it once, as it creates the application object, so that an
// executable replaced or removed later leaves the title as it was.
void DeriveApplicationTitle();

// The title that DeriveApplicationTitle worked out (derived at the first
// call when it has not run).
const QString& ApplicationTitle();

}  // namespace shell
