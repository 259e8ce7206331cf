// SPDX-License-Identifier: MIT
#include "shell/session_end.h"

#include <QCoreApplication>
#include <QEvent>

namespace shell {

SessionEnd::SessionEnd() { QCoreApplication::instance()->installEventFilter(this); }

SessionEnd::~SessionEnd() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
    // Ends every event loop, a box's included, with exit code 0.
    QCoreApplication::exit(0);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace shell
