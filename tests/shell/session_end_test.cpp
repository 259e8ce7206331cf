// SPDX-License-Identifier: MIT
// The end of the desktop session: Qt turns the session manager's "die" into
// a quit request to the application, which must end the program without
// the close operation, also while a box runs its own loop.
#include "shell/session_end.h"

#include "tests/window/event_loop.h"
#include "tests/window/window_fixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using test_loop::RunLoopWith;

void SendSessionQuit() {
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

// The calculator window of the window tests, with the session's end watched.
class SessionEndTest : public WindowTest {
 protected:
  const shell::SessionEnd sessionEnd_;
};

TEST_F(SessionEndTest, EndsAtOnceWithoutTheCloseOperation) {
  EXPECT_EQ(RunLoopWith(SendSessionQuit), 0);
  EXPECT_EQ(host_.saves, 0) << "FormClose ran";
  EXPECT_TRUE(host_.faults.empty());
}

TEST_F(SessionEndTest, EndsWhileABoxIsOpen) {
  host_.during_notice = [] {
    QDialog box;
    QTimer::singleShot(0, SendSessionQuit);
    box.exec();
  };
  EXPECT_EQ(RunLoopWith([this] { form_->Button22Click(nullptr); }), 0);
  EXPECT_EQ(host_.notices.size(), 1u);
  EXPECT_EQ(host_.saves, 0);
}

}  // namespace
