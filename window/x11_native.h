// SPDX-License-Identifier: MIT
// The few X11 requests that Qt's public interface does not offer: window
// places in screen pixels (Qt places in logical units, which a scale factor
// rounds to its own grid) and the older icon-name property. Everything here
// does nothing, or yields nothing, on other platforms.
#pragma once

#include <QPoint>

#include <optional>

class QString;
class QWidget;

namespace x11 {

// The outer top-left corner (frame included) of a top-level window that is
// on the screen, in screen pixels; nullopt when it is not mapped or not on X11.
std::optional<QPoint> FramePosition(QWidget& window);

// Asks for the top-level window at a point in screen pixels; the window
// manager puts the frame's corner there. False when not on X11 or the window
// has no native window yet.
bool MoveFrame(QWidget& window, QPoint screenPixels);

// Sets WM_ICON_NAME (STRING where Latin-1 suffices, UTF8_STRING otherwise).
void SetIconName(QWidget& window, const QString& text);

}  // namespace x11
