// SPDX-License-Identifier: MIT
#include "shell/taskbar_entry.h"

#include "window/x11_native.h"

#include <QString>
#include <QWidget>

namespace shell {

// Gives Qt the text first, then writes the same text directly through X11.
void SetTaskbarText(QWidget& window, const QString& text) {
  window.setWindowIconText(text);
  x11::SetIconName(window, text);
}

}  // namespace shell
