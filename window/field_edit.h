// SPDX-License-Identifier: MIT
// An entry field: a single-line text field that raises a click event for a
// left press and release inside it and a key-press event for each character
// key before it takes the key itself.
#pragma once

#include <QLineEdit>

#include <functional>

class QColor;

namespace window {

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent);

  // Raised after a left press and release inside the field; the press has
  // already put the focus here. Focus arriving any other way raises nothing.
  std::function<void()> OnClick;
  // Raised for each character typed (Enter as character 13) before the field
  // handles the key; the field's own handling follows whatever it does.
  std::function<void(QChar)> OnKeyPress;

  void SetColor(const QColor& color);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  bool left_pressed_ = false;  // a left press began inside the field
};

}  // namespace window
