// SPDX-License-Identifier: MIT
#include "shell/message_form.h"

#include "modal_probe.h"
#include "shell/application_title.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Calls shell::ShowNotice and checks the box it opens from inside that box's own modal loop. Each
// test builds its ModalProbe before the call, because ShowNotice returns only once the box has
// closed; the probe's timer then fires within the loop and hands the box to the test's lambda.
// Seen() is checked after the call, since without a box the lambda and all its checks would be
// skipped without a failure.
const char kVersionText[] = "Tavoline 32bit version\nVer.3.10\nwritten by Narvo";

TEST(ShowNotice, ShowsTheVersionBox) {
  QWidget calculator;  // a window on the screen, its frame the model for the box's
  calculator.show();
  ModalProbe probe([](QWidget& box) {
    EXPECT_EQ(box.objectName(), "TMessageForm");
    EXPECT_EQ(box.windowTitle(), "shell_tests");  // the running executable's name
    EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
    // Drawn in the face that the desktop gives message boxes.
    EXPECT_EQ(QFontInfo(box.font()).family(), QFontInfo(QApplication::font("QMessageBox")).family());

    const auto labels = box.findChildren<QLabel*>();
    // A failed ASSERT leaves only this lambda; the probe then closes the box, so ShowNotice still
    // returns.
    ASSERT_EQ(labels.size(), 1) << "a label besides the text would be an icon";
    QLabel* message = labels.front();
    EXPECT_EQ(message->objectName(), "Message");
    EXPECT_EQ(message->text(), kVersionText);
    EXPECT_TRUE(message->alignment() & Qt::AlignLeft);
    const QFontMetrics metrics(message->font());
    // The two line feeds in the text make three lines: with a line height of 16 the label must be
    // 48 to 63 pixels high, so neither a cut line nor a wrapped fourth one passes.
    EXPECT_GE(message->height(), 3 * metrics.height());
    EXPECT_LT(message->height(), 4 * metrics.height());
    EXPECT_GE(message->width(), metrics.horizontalAdvance("Tavoline 32bit version"));

    const auto buttons = box.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    QPushButton* ok = buttons.front();
    EXPECT_EQ(ok->objectName(), "OK");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(box.focusWidget(), ok);
    EXPECT_GT(ok->geometry().top(), message->geometry().bottom());
    // Centres are whole pixels, so rounding may set them one apart.
    EXPECT_LE(std::abs(ok->geometry().center().x() - message->geometry().center().x()), 1);

    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "the box must not be resizable";
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The whole box, frame included, in the middle of the screen.
    const QRect screen = box.screen()->geometry();
    const QRect outer = box.frameGeometry();
    // Compares the margins on both sides. A frame 321 wide on a screen 1920 wide leaves 1599
    // pixels, split at best into 799 and 800, hence the tolerance of one.
    EXPECT_LE(std::abs(outer.left() - screen.left() - (screen.right() - outer.right())), 1);
    EXPECT_LE(std::abs(outer.top() - screen.top() - (screen.bottom() - outer.bottom())), 1);

    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
  });
  shell::ShowNotice(kVersionText);
  EXPECT_TRUE(probe.Seen());
}

TEST(ShowNotice, WrapsLongTextAtHalfTheScreenWidth) {
  std::string text;
  // 1000 characters without a line feed, so a label higher than two lines can only come from
  // wrapping.
  for (int i = 0; i < 200; ++i) text += "roll ";
  ModalProbe probe([](QWidget& box) {
    QLabel* message = box.findChild<QLabel*>("Message");
    ASSERT_NE(message, nullptr);
    EXPECT_LE(message->width(), box.screen()->geometry().width() / 2);
    EXPECT_GT(message->height(), 2 * QFontMetrics(message->font()).height());
    box.close();
  });
  shell::ShowNotice(text);
  EXPECT_TRUE(probe.Seen());
}

// Each key closes the box when it reaches the focused button.
class NoticeClosesBy : public testing::TestWithParam<Qt::Key> {};

TEST_P(NoticeClosesBy, Key) {
  const Qt::Key key = GetParam();
  bool closed = false;
  ModalProbe probe([key, &closed](QWidget& box) {
    QTest::keyClick(box.focusWidget(), key);
    // Read before the lambda returns: the probe closes a box that is still open afterwards, so the
    // return of ShowNotice alone does not show that the key worked.
    closed = !box.isVisible();
  });
  shell::ShowNotice("Ver.3.10");
  EXPECT_TRUE(probe.Seen());
  EXPECT_TRUE(closed);
}

// Qt reports the main Return key and the keypad's Enter as different keys, so both are tried.
INSTANTIATE_TEST_SUITE_P(Keys, NoticeClosesBy,
                         testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape));

TEST(ShowNotice, ClosesByItsCloseBox) {
  bool closed = false;
  // QWidget::close() returns false when the widget refuses the close event.
  ModalProbe probe([&closed](QWidget& box) { closed = box.close(); });
  shell::ShowNotice("Ver.3.10");
  EXPECT_TRUE(probe.Seen());
  EXPECT_TRUE(closed);
}

}  // namespace
