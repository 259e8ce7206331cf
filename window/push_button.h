// SPDX-License-Identifier: MIT
// A push button that is clicked by the mouse, by Space and by Enter while it
// has the focus, and whose arrow keys move the focus along the tab order.
#pragma once

#include <QPushButton>

namespace window {

class TButton : public QPushButton {
  Q_OBJECT

 public:
  TButton(const QString& caption, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace window
