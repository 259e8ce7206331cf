// SPDX-License-Identifier: MIT
#include "window/push_button.h"

#include <QKeyEvent>

namespace window {

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // No button of the window is a default button: Enter in a field presses none.
  setAutoDefault(false);
  setDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      click();
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
      focusNextPrevChild(false);
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      focusNextPrevChild(true);
      return;
    default:
      QPushButton::keyPressEvent(e);  // Space presses on release
  }
}

}  // namespace window
