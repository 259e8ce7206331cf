// SPDX-License-Identifier: MIT
// The application's own loop in a test: the close operation and the end of
// the session end it, so a test runs it and reads its exit code.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace test_loop {

// What RunLoopWith returns when nothing ended the loop within 10 s.
inline constexpr int kStillRunning = 99;

// Runs the application's loop with `action` as its first work; returns the
// loop's exit code, or kStillRunning when nothing ended it.
inline int RunLoopWith(const std::function<void()>& action) {
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
  watchdog.start(10000);
  QTimer::singleShot(0, action);
  return QApplication::exec();
}

}  // namespace test_loop
