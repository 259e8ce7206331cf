// SPDX-License-Identifier: MIT
// The window's own position in screen pixels. Qt places windows in logical
// units, which a device-pixel ratio other than 1 scales; the window's
// position is never scaled, so that a saved position names the same screen
// point at any scale.
#pragma once

#include "calc/form_start.h"

#include <QPoint>

#include <vector>

class QWidget;

namespace window {

// The outer top-left corner (frame included) in screen pixels.
QPoint ScreenPosition(QWidget& window);

// The window's outer rectangle in screen pixels: its corner as
// ScreenPosition gives it, its size with the frame where the window system
// has given it one yet.
calc::ScreenRect ScreenRectangle(QWidget& window);

// Every screen's whole rectangle in screen pixels.
std::vector<calc::ScreenRect> ScreenRectangles();

// Moves the window's outer top-left corner to a point in screen pixels. Qt
// can only reach the points of its logical grid (every second pixel at
// scale 2); on X11 the native window is placed to the pixel.
void MoveToScreenPosition(QWidget& window, QPoint screenPixels);

// Just before the window is first mapped: places its native window at the
// point that MoveToScreenPosition asked for, which Qt rounded to its grid
// when it created the window.
void KeepScreenPosition(QWidget& window);

}  // namespace window
