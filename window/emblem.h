// SPDX-License-Identifier: MIT
// The emblem picture: window icon and the picture in the control pic.
#pragma once

class QPixmap;

namespace window {

QPixmap EmblemPixmap();

}  // namespace window
