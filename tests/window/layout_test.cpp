// SPDX-License-Identifier: MIT
// The window and its 24 controls against the design table.
#include "tests/expected/layout.h"
#include "tests/window/window_fixture.h"

#include <QFontInfo>
#include <QRawFont>

#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <limits>
#include <set>
#include <string>

namespace {

// The Qt class that stands for each kind of control.
const char* ClassOf(const std::string& kind) {
  // These strings are compared with the class name in Qt's meta-object, which includes the
  // namespace and is that of the most derived class with Q_OBJECT. Renaming or moving a widget
  // class means changing them here.
  if (kind == "button") return "window::TButton";
  if (kind == "field") return "window::TEdit";
  return "QLabel";  // picture and label
}

QString TextOf(QWidget* w) {
  if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  // A widget of any other class gives "?", so it fails the caption check instead of passing as
  // empty. A label that shows a pixmap has an empty text.
  return QStringLiteral("?");
}

using LayoutTest = WindowTest;

TEST_F(LayoutTest, EveryControlStandsWhereTheDesignPutsIt) {
  for (const expected::Control& c : expected::Layout().controls) {
    SCOPED_TRACE(c.name);
    QWidget* w = Find(c.name.c_str());
    // This has to be an assertion, because the lines below dereference the widget; a missing
    // control therefore ends the loop and the later ones go unchecked.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), form_.get());
    EXPECT_STREQ(w->metaObject()->className(), ClassOf(c.kind));
    EXPECT_EQ(w->geometry(), QRect(c.left, c.top, c.width, c.height));
    EXPECT_EQ(TextOf(w).toStdString(), c.caption);
    EXPECT_TRUE(w->isEnabled());
    // A negative tab order in the table marks a control that takes no focus, so the check works in
    // both directions.
    EXPECT_EQ(w->focusPolicy() != Qt::NoFocus, c.tab_order >= 0);
    if (c.kind != "picture") {
      const expected::Font font = expected::Layout().FontOf(c.kind);
      // pixelSize() is -1 for a font set in points, so this also requires that the form sets its
      // fonts in pixels.
      EXPECT_EQ(w->font().pixelSize(), font.height);
      EXPECT_EQ(w->font().bold(), font.bold);
      // value(0) yields an empty string for an empty list, so a font without families fails here
      // instead of reading out of range.
      EXPECT_EQ(w->font().families().value(0).toStdString(), "ＭＳ Ｐゴシック");
      // What the user sees: the face that renders, at the designed size,
      // with a glyph for every character of the caption.
      EXPECT_EQ(QFontInfo(w->font()).pixelSize(), font.height);
      const QRawFont face = QRawFont::fromFont(w->font());
      ASSERT_TRUE(face.isValid());
      // The loop goes by UTF-16 units, so a caption character beyond U+FFFF would be looked up as
      // two surrogate halves and fail.
      for (const QChar ch : TextOf(w)) {
        EXPECT_TRUE(face.supportsCharacter(ch))
            << face.familyName().toStdString() << " lacks U+" << std::hex << int{ch.unicode()};
      }
    }
  }
}

TEST_F(LayoutTest, HasExactlyTheDesignedControls) {
  // Direct children only, since Qt widgets may own inner widgets that are no controls of the
  // design.
  const QList<QWidget*> children =
      form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  std::set<std::string> built, designed;
  for (const QWidget* child : children) built.insert(child->objectName().toStdString());
  for (const expected::Control& c : expected::Layout().controls) designed.insert(c.name);
  // By name, so that a control missing from either names itself.
  EXPECT_EQ(built, designed) << "the window's controls against tests/expected/layout.tsv";
  // The sets swallow duplicates: two widgets with one name would leave them equal, and only the
  // count, 25 against 24, would tell.
  EXPECT_EQ(static_cast<std::size_t>(children.size()), expected::Layout().controls.size());
  // These numbers are gaps in the button names. Unlike the search above, this one also looks
  // inside nested widgets.
  for (const char* absent : {"Button5", "Button6", "Button7", "Button8"}) {
    EXPECT_EQ(form_->findChild<QWidget*>(absent), nullptr) << absent;
  }
}

TEST_F(LayoutTest, WindowIsFixedSilverAndTitled) {
  EXPECT_EQ(form_->objectName().toStdString(), "Form1");
  // The global pointer must refer to the form that the fixture built.
  EXPECT_EQ(window::Form1, form_.get());
  const expected::Window& design = expected::Layout();
  EXPECT_EQ(form_->windowTitle().toStdString(), design.caption);
  EXPECT_EQ(form_->size(), QSize(design.client_width, design.client_height));
  // Not fixed (window managers would drop maximise), but no drag of the
  // frame can take a step of the size increment.
  EXPECT_EQ(form_->minimumSize(), QSize(312, 213));
  // Permitted widths are the base plus whole increments, so after 312 the next is at least 312 +
  // 8192 = 8504. The base must equal the designed size, or that size would itself be off the grid.
  EXPECT_EQ(form_->baseSize(), QSize(312, 213));
  EXPECT_GT(form_->maximumSize().width(), 312);
  EXPECT_GT(form_->maximumSize().height(), 213);
  EXPECT_GE(form_->sizeIncrement().width(), 8192);
  EXPECT_GE(form_->sizeIncrement().height(), 8192);
  // and the native window carries them, as window managers read them there
  ASSERT_NE(form_->windowHandle(), nullptr);
  EXPECT_EQ(form_->windowHandle()->baseSize(), QSize(312, 213));
  EXPECT_EQ(form_->windowHandle()->sizeIncrement(), form_->sizeIncrement());
  EXPECT_EQ(form_->pos(), QPoint(design.left, design.top));
  EXPECT_TRUE(form_->autoFillBackground());
  EXPECT_EQ(form_->palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_FALSE(form_->windowIcon().isNull());
  const Qt::WindowFlags flags = form_->windowFlags();
  for (Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                              Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
    EXPECT_TRUE(flags.testFlag(hint)) << hint;
  }
}

TEST_F(LayoutTest, FieldsStartEmptyGreyWithNoLimitOrFilter) {
  EXPECT_EQ(Colours(), "ssss");
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    QLineEdit* field = Field(k);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(field->hasFrame());
    // QLineEdit's own default is 32767 characters, so the form has to raise the limit explicitly.
    EXPECT_EQ(field->maxLength(), std::numeric_limits<int>::max());
    // Without a validator or mask a field accepts a text such as "1.2.3"; whether it is a number
    // is decided only when a button computes.
    EXPECT_EQ(field->validator(), nullptr);
    EXPECT_TRUE(field->inputMask().isEmpty());
  }
}

TEST_F(LayoutTest, PictureAndHeadingTakeNoFocus) {
  auto* pic = Find<QLabel>("pic");
  EXPECT_EQ(pic->pixmap().size(), QSize(32, 32));
  // Unscaled, the 32 x 32 picture is drawn pixel for pixel whatever the size of its label.
  EXPECT_FALSE(pic->hasScaledContents());
  EXPECT_EQ(pic->alignment(), Qt::AlignLeft | Qt::AlignTop);
  EXPECT_EQ(pic->focusPolicy(), Qt::NoFocus);

  auto* heading = Find<QLabel>("Label1");
  EXPECT_EQ(heading->alignment(), Qt::AlignLeft | Qt::AlignTop);
  EXPECT_FALSE(heading->wordWrap());
  // The label paints no background of its own, so the form's silver shows behind the heading.
  EXPECT_FALSE(heading->autoFillBackground());
  EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(heading->focusPolicy(), Qt::NoFocus);
}

TEST_F(LayoutTest, NoButtonIsDefault) {
  for (QPushButton* b : form_->findChildren<QPushButton*>()) {
    SCOPED_TRACE(b->objectName().toStdString());
    EXPECT_FALSE(b->isDefault());
    // A button with autoDefault can become a dialog's default when focused and then answer Enter,
    // which in the fields has to move the focus.
    EXPECT_FALSE(b->autoDefault());
    // Qt takes an ampersand in a button's text as the mark of an Alt shortcut and does not draw
    // it, so a caption with one would gain a key and lose a character.
    EXPECT_FALSE(b->text().contains(QLatin1Char('&')));
  }
}

TEST_F(LayoutTest, CaretStartsInEdit1) {
  EXPECT_EQ(FocusName(), "Edit1");
  EXPECT_EQ(Field(1)->cursorPosition(), 0);
}

}  // namespace
