// SPDX-License-Identifier: MIT
// The end of the desktop session: Qt turns the session manager's "die" into
// a quit request to the application, which must end the program without
// the close operation, also while a box runs its own loop.
#include "shell/session_end.h"

#include "tests/window/event_loop.h"
#include "tests/window/fake_host.h"
#include "window/tform1.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using window::TForm1;

namespace {

using test_loop::RunLoopWith;

void SendSessionQuit() {
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

class SessionEndTest : public testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm1>(host_, '.');
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }

  const shell::SessionEnd sessionEnd_;
  FakeHost host_;
  std::unique_ptr<TForm1> form_;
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
