// SPDX-License-Identifier: MIT
#include "window/field_edit.h"

#include <QColor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include <limits>

namespace window {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());  // the program sets no limit
}

void TEdit::SetColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, color);
  setPalette(p);
}

void TEdit::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) left_pressed_ = true;
  QLineEdit::mousePressEvent(e);
}

// The second press of a double click arrives here instead of as a press.
void TEdit::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) left_pressed_ = true;
  QLineEdit::mouseDoubleClickEvent(e);
}

void TEdit::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  if (e->button() != Qt::LeftButton) return;
  const bool clicked = left_pressed_ && rect().contains(e->position().toPoint());
  left_pressed_ = false;
  if (clicked && OnClick) OnClick();
}

void TEdit::keyPressEvent(QKeyEvent* e) {
  if (OnKeyPress) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      OnKeyPress(QChar(13));
    } else {
      for (const QChar c : e->text()) OnKeyPress(c);
    }
  }
  QLineEdit::keyPressEvent(e);
}

// Focus that comes by Tab, Shift+Tab or from the program selects the whole
// text so that typing replaces it; a mouse press places the caret instead,
// and getting the window back (after a box) leaves the selection alone.
void TEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  switch (e->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      break;
    default:
      selectAll();
  }
}

}  // namespace window
