// SPDX-License-Identifier: MIT
// Looks at the modal box that a call under test opens and closes it, from
// inside that box's own modal loop.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Before the call: arranges for `inspect` to run on the modal widget as soon
// as its loop runs; `inspect` must close it. Call Seen() afterwards.
class ModalProbe {
 public:
  explicit ModalProbe(std::function<void(QWidget&)> inspect) : inspect_(std::move(inspect)) {
    QTimer::singleShot(0, [this] { Look(); });
  }
  // Runs pending events, so that a probe for a call that opened nothing has
  // had its look too.
  bool Seen() {
    QApplication::processEvents();
    return seen_;
  }

 private:
  void Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    seen_ = true;
    inspect_(*modal);
    if (modal == QApplication::activeModalWidget()) modal->close();  // never hang a test
  }

  std::function<void(QWidget&)> inspect_;
  bool seen_ = false;
};
