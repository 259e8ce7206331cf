// SPDX-License-Identifier: MIT
// The text of the program's taskbar entry: the window's icon name, which
// taskbars and window lists show, while the caption stays the window's own.
#pragma once

class QString;
class QWidget;

namespace shell {

// Sets the icon name of `window` (_NET_WM_ICON_NAME through Qt, and on X11
// also the older WM_ICON_NAME, which Qt leaves unset). Creates the native
// window when it does not exist yet.
void SetTaskbarText(QWidget& window, const QString& text);

}  // namespace shell
