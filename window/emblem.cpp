// SPDX-License-Identifier: MIT
#include "window/emblem.h"

#include "calc/emblem.xpm"

#include <QPixmap>

namespace window {

QPixmap EmblemPixmap() { return QPixmap(emblem_xpm); }

}  // namespace window
