// SPDX-License-Identifier: MIT
// The end of the desktop session (logoff, shutdown) while the window is
// open: the program agrees and ends at once, without the close operation,
// so no position is saved and no box can hold the logoff up.
#pragma once

#include <QObject>

namespace shell {

// Watches the application for the quit request that the session manager's
// end of session turns into (Qt would otherwise close every window, which
// runs the close operation). The program itself never asks the application
// to quit, so every such request is the end of the session.
class SessionEnd : public QObject {
 public:
  // Installs itself on the running QApplication.
  SessionEnd();
  ~SessionEnd() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace shell
