// SPDX-License-Identifier: MIT
// Creation, first activation, the version box and the close operation.
#include "tests/window/window_fixture.h"

#include "tests/window/event_loop.h"

#include <QDialog>
#include <QTimer>

#include <functional>

using window::TForm1;
using window::Form1;

namespace {

using test_loop::RunLoopWith;

// Counts the activations a window receives.
class ActivationCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowActivate) ++count;
    // False lets the event go on to the window, so counting changes nothing about how it
    // activates.
    return false;
  }
  int count = 0;
};

TEST(FormCreateTest, RestoresThePositionThenSetsTheKeypadTarget) {
  FakeHost host;
  TForm1 form(host, '.');
  EXPECT_EQ(host.restores, 1);
  EXPECT_EQ(form.Model().fieldno, 1);
  EXPECT_TRUE(host.faults.empty());
  EXPECT_EQ(Form1, &form);
}

TEST(FormCreateTest, AFailedRestoreIsReportedAndTheKeypadStillWorks) {
  FakeHost host;
  // Set before the form exists, because its constructor is what restores the position.
  host.restore_throws = true;
  TForm1 form(host, '.');
  ASSERT_EQ(host.faults.size(), 1u);
  EXPECT_TRUE(Holds<arith::Exception>(host.faults[0].failure));
  EXPECT_EQ(form.Model().fieldno, 1);
  EXPECT_EQ(form.pos(), QPoint(207, 142));
}

// The window places itself where the host's memory says, each coordinate on
// its own; an absent one stays as designed, and so does a window that would
// meet no screen (the offscreen platform's one screen).
TEST(FormCreateTest, AppliesEachSavedCoordinateOnItsOwn) {
  struct Case {
    const char* name;
    calc::SavedPosition saved;
    QPoint expected;
  };
  // Each pair is left, then top. A saved top of 300 alone gives (207, 300), the designed left
  // kept. A left of -5 still stands because part of the window meets the screen. At 30000 nothing
  // does, so the saved top of 50 is dropped too and both coordinates stay as designed.
  const Case cases[] = {
      {"both", {300, 50}, {300, 50}},
      {"top only", {std::nullopt, 300}, {207, 300}},
      {"left only", {-5, std::nullopt}, {-5, 142}},
      {"none", {}, {207, 142}},
      {"off every screen to the right", {30000, 50}, {207, 142}},
      {"off every screen above, left never saved", {std::nullopt, -30000}, {207, 142}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeHost host;
    host.position = c.saved;
    const TForm1 form(host, '.');
    EXPECT_EQ(form.pos(), c.expected);
  }
}

TEST(FormActivateTest, FirstActivationResetsTheColours) {
  FakeHost host;
  TForm1 form(host, '.');
  form.Button1Click(nullptr);  // before showing: Edit1 white, errmsg pending
  ASSERT_EQ(form.Model().errmsg, "数値不正");
  form.show();
  form.activateWindow();
  // Activation arrives through the event loop, so the test waits for it before reading what the
  // reset left.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(form.Model().errmsg, "");
  EXPECT_EQ(form.findChild<QLineEdit*>("Edit1")->palette().color(QPalette::Base),
            QColor(192, 192, 192));
  EXPECT_EQ(QApplication::focusWidget(), form.findChild<QLineEdit*>("Edit1"));
}

using ActivationTest = WindowTest;

// The version box closes and the window is active again: no second reset.
TEST_F(ActivationTest, RunsOnlyAtTheFirstActivation) {
  ActivationCounter activations;
  // SetUp has already brought the first activation, so only later ones are counted.
  form_->installEventFilter(&activations);
  host_.during_notice = [this] {
    QDialog box(form_.get());
    // exec() blocks, so the closing is queued first and runs inside the box's own loop. It waits
    // until the box is active; otherwise the form might never lose the activation and the test
    // would prove nothing.
    QTimer::singleShot(0, &box, [&box] {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
      box.accept();
    });
    box.exec();
  };
  TypeWorkedRoll();
  Click("Button1");
  // Field 1 is white after the computation. A second reset would turn it silver, as the first
  // activation does in the test above, and give "ssss".
  ASSERT_EQ(Colours(), "wsss");

  Click("Button22");
  ASSERT_EQ(host_.notices.size(), 1u);
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  // A lower bound: it proves that the form was activated again, however many events the platform
  // sends.
  EXPECT_GE(activations.count, 1);
  EXPECT_EQ(Colours(), "wsss");
  EXPECT_EQ(Text(1), "318.23");

  // The same again with an ordinary window taking the activation instead of a modal box.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  EXPECT_GE(activations.count, 2);
  EXPECT_EQ(Colours(), "wsss");
}

TEST_F(ActivationTest, VersionButtonShowsTheVersionText) {
  Click("Button22");
  EXPECT_EQ(host_.notices,
            std::vector<std::string>{"Tavoline 32bit version\nVer.3.10\nwritten by Narvo"});
  EXPECT_TRUE(host_.faults.empty());
}

using CloseTest = WindowTest;

TEST_F(CloseTest, ExitButtonSavesOnceAndQuits) {
  const int code = RunLoopWith([this] { Click("Button10"); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(host_.saves, 1);
  EXPECT_TRUE(form_->isVisible());  // until the end of the program destroys it
  form_->close();                   // a late close request changes nothing
  EXPECT_EQ(host_.saves, 1);
  EXPECT_TRUE(host_.faults.empty());
}

TEST_F(CloseTest, SavesWhereTheWindowStands) {
  form_->move(300, 50);
  const int code = RunLoopWith([this] { Click("Button10"); });
  EXPECT_EQ(code, 0);
  // One pair, left then top; comparing the whole list also fails on a second save.
  const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {{300, 50}};
  EXPECT_EQ(host_.saved, expected);
}

TEST_F(CloseTest, CloseBoxSavesOnceAndQuits) {
  // The close request reaches the form directly here, without Button10, and must end the same way.
  const int code = RunLoopWith([this] { form_->close(); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(host_.saves, 1);
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(CloseTest, AFailedSaveIsReportedAndTheProgramStillQuits) {
  host_.save_throws = true;
  const int code = RunLoopWith([this] { Click("Button10"); });
  EXPECT_EQ(code, 0);
  // The attempt counts although it throws, and it is not repeated.
  EXPECT_EQ(host_.saves, 1);
  ASSERT_EQ(host_.faults.size(), 1u);
  EXPECT_TRUE(Holds<arith::Exception>(host_.faults[0].failure));
}

}  // namespace
