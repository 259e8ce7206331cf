// SPDX-License-Identifier: MIT
#include "shell/fault_box.h"

#include "arith/failures.h"
#include "modal_probe.h"
#include "shell/application_title.h"
#include "shell/fatal_error.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRawFont>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Checks the message boxes shown for failures: the fault box of ReportFault and the application
// error box of ShowFatalError. Each test that reads a box sets up a ModalProbe first, whose
// handler copies what it needs and closes the box, and only then makes the call. The copies are
// compared after the call returns, when the box is closed.
struct ShownBox {
  QString text;
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QString okText;
};

// Reports `failure` and returns what the fault box showed, pressing its
// "OK" with Enter.
std::optional<ShownBox> ReportAndClose(std::exception_ptr failure) {
  ShownBox shown;
  ModalProbe probe([&shown](QWidget& widget) {
    auto* box = qobject_cast<QMessageBox*>(&widget);
    ASSERT_NE(box, nullptr);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    // Everything is copied out before the key press, since the box may not be used once it has
    // closed.
    shown = {box->text(), box->windowTitle(), box->icon(), box->standardButtons(), ok->text()};
    QTest::keyClick(box, Qt::Key_Return);
  });
  shell::ReportFault(failure);
  // No window seen gives nullopt, which is how the abort test tells silence from a box with empty
  // text.
  if (!probe.Seen()) return std::nullopt;
  return shown;
}

TEST(ReportFault, ShowsADivisionByZeroWithItsFullStop) {
  const auto shown = ReportAndClose(std::make_exception_ptr(arith::EZeroDivide()));
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->text, QString::fromUtf8("0 による浮動小数点数除算."));
  EXPECT_EQ(shown->caption, "shell_tests");  // the running executable's name
  EXPECT_EQ(shown->icon, QMessageBox::Critical);
  EXPECT_EQ(shown->buttons, QMessageBox::Ok);
  // Qt marks a button's shortcut letter with '&', which may or may not be present, so it is
  // removed before comparing.
  EXPECT_EQ(QString(shown->okText).remove('&'), "OK");
}

// Digits and Japanese from one face: the face that draws the text has
// glyphs for every character of it, so no character falls back elsewhere.
TEST(ReportFault, DrawsTheWholeMessageInOneFace) {
  QFont font;
  QString text;
  ModalProbe probe([&](QWidget& box) {
    // This is the object name Qt itself gives to the label holding a message box's text.
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    font = label->font();
    text = label->text();
    QTest::keyClick(&box, Qt::Key_Return);
  });
  shell::ReportFault(std::make_exception_ptr(arith::EZeroDivide()));
  ASSERT_TRUE(probe.Seen());
  // A raw font stands for one physical face without fallback, so the question below is answered by
  // that face alone.
  const QRawFont face = QRawFont::fromFont(font);
  ASSERT_TRUE(face.isValid());
  // This goes by UTF-16 units; the message's characters each fit in one, so none is split.
  for (const QChar c : text) {
    if (c == u' ') continue;
    EXPECT_TRUE(face.supportsCharacter(c))
        << face.familyName().toStdString() << " lacks U+" << std::hex << int{c.unicode()};
  }
}

struct MessageCase {
  std::exception_ptr failure;
  const char* text;
};

// The text comes from the exception's message, for the program's own classes and for standard ones
// alike; a thrown value that is no exception, here 42, gets a fixed text. A full stop is added in
// every row.
TEST(ReportFault, ShowsTheMessageOfEveryKindOfFailure) {
  const MessageCase cases[] = {
      {std::make_exception_ptr(arith::Exception("/ro/tavoline32.ini に書き込めません")),
       "/ro/tavoline32.ini に書き込めません."},
      {std::make_exception_ptr(arith::EOverflow()), "浮動小数点数のｵｰﾊﾞｰﾌﾛｰ."},
      {std::make_exception_ptr(std::runtime_error("out of handles")), "out of handles."},
      {std::make_exception_ptr(42), "不明な例外."},
  };
  for (const MessageCase& c : cases) {
    const auto shown = ReportAndClose(c.failure);
    ASSERT_TRUE(shown) << c.text;
    EXPECT_EQ(shown->text, QString::fromUtf8(c.text));
  }
}

// An abort stays silent with its default text and with a text of its own.
TEST(ReportFault, ShowsNothingForAnAbort) {
  EXPECT_FALSE(ReportAndClose(std::make_exception_ptr(arith::EAbort())));
  EXPECT_FALSE(ReportAndClose(std::make_exception_ptr(arith::EAbort("quiet"))));
}

TEST(ReportFault, ReleasesTheMouseGrab) {
  QWidget pressed;
  pressed.show();
  pressed.grabMouse();
  // Without this check the last one would also pass if the grab had never taken hold.
  ASSERT_EQ(QWidget::mouseGrabber(), &pressed);
  // An abort opens no box, so the release must come from ReportFault itself and not from a new
  // window taking the mouse.
  shell::ReportFault(std::make_exception_ptr(arith::EAbort()));
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// The desktop's style and theme may put stock icons on dialog buttons (the
// generic X11 theme does; the offscreen platform does not). This style does
// it here, so that the plain "OK" is tested where it matters.
class StyleWithButtonIcons : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // Only this hint is changed; the rest go to the base style, so the boxes otherwise look and
    // behave as usual.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

class ButtonIconStyleTest : public testing::Test {
 protected:
  void SetUp() override {
    // The proxy is built from the style's name and so gets a base of its own. That matters because
    // setStyle takes ownership of the new style and deletes the one it replaces.
    QApplication::setStyle(new StyleWithButtonIcons(QApplication::style()->name()));
  }
  void TearDown() override { QApplication::setStyle(original_); }
  // Read when the fixture is constructed, before SetUp replaces the style, so TearDown can bring
  // the original back for later tests.
  const QString original_ = QApplication::style()->name();
};

// A control for the next test: if the style added no icons, a plain "OK" there would prove
// nothing.
TEST_F(ButtonIconStyleTest, TheStyleReallyDecoratesStandardButtons) {
  QMessageBox plain(QMessageBox::Critical, "t", "x", QMessageBox::Ok);
  EXPECT_FALSE(plain.button(QMessageBox::Ok)->icon().isNull());
}

TEST_F(ButtonIconStyleTest, TheFaultBoxAndTheApplicationErrorBoxShowAPlainOk) {
  for (const bool fatal : {false, true}) {
    bool plainOk = false;
    ModalProbe probe([&plainOk](QWidget& widget) {
      auto* box = qobject_cast<QMessageBox*>(&widget);
      ASSERT_NE(box, nullptr);
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      ASSERT_NE(ok, nullptr);
      // The icon is read before close(), which ends the modal box and lets the reporting call
      // return.
      plainOk = ok->icon().isNull();
      box->close();
    });
    const auto failure = std::make_exception_ptr(arith::EZeroDivide());
    fatal ? shell::ShowFatalError(failure) : shell::ReportFault(failure);
    ASSERT_TRUE(probe.Seen());
    EXPECT_TRUE(plainOk) << (fatal ? "application error box" : "fault box");
  }
}

// Unlike the fault box, this one puts the class name before the message and adds no full stop. The
// buttons and okText fields stay unset, as they are not compared here.
TEST(ShowFatalError, UsesTheApplicationErrorCaptionAndTheStopIcon) {
  ShownBox shown;
  ModalProbe probe([&shown](QWidget& widget) {
    auto* box = qobject_cast<QMessageBox*>(&widget);
    ASSERT_NE(box, nullptr);
    shown.text = box->text();
    shown.caption = box->windowTitle();
    shown.icon = box->icon();
    box->close();
  });
  shell::ShowFatalError(std::make_exception_ptr(arith::EOverflow()));
  ASSERT_TRUE(probe.Seen());
  EXPECT_EQ(shown.caption, QString::fromUtf8("ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ"));
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
  EXPECT_EQ(shown.text, QString::fromUtf8("EOverflow: 浮動小数点数のｵｰﾊﾞｰﾌﾛｰ"));
}

}  // namespace
