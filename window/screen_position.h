// The window's own position in screen pixels. Qt places windows in logical
// units, which a device-pixel ratio other than 1 scales; the window's
// position is never scaled, so that a saved position names the same screen
// point at any scale.
#pragma once

#include <QPoint>

class QWidget;

// The outer top-left corner (frame included) in screen pixels.
QPoint ScreenPosition(const QWidget& window);

// Moves the window's outer top-left corner to a point in screen pixels
// (to the nearest logical point where the ratio is not a whole number).
void MoveToScreenPosition(QWidget& window, QPoint screenPixels);
