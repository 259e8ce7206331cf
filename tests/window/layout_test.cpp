// SPDX-License-Identifier: MIT
// The window and its 24 controls against the design table.
#include "tests/window/window_fixture.h"

#include <QFontInfo>
#include <QRawFont>

#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <limits>

namespace {

struct ExpectedControl {
  const char* name;
  const char* class_name;
  int left, top, width, height;
  const char* text;
  int pixel_size;  // 0 for the picture
  bool bold;
};

// clang-format off
const ExpectedControl kControls[] = {
  {"pic",      "QLabel",    8,   8,  33, 33, "",                   0, false},
  {"Label1",   "QLabel",   56,  16, 193, 25, "フィルムロール計算", 21, true},
  {"Button1",  "TButton",   8,  56, 105, 25, "巻き外径(mm)",       13, false},
  {"Button2",  "TButton",   8,  88, 105, 25, "コア外径(mm)",       13, false},
  {"Button3",  "TButton",   8, 120, 105, 25, "フィルム厚さ(μ)",    13, false},
  {"Button4",  "TButton",   8, 152, 105, 25, "フィルム長さ(m)",    13, false},
  {"Button9",  "TButton",   8, 184, 201, 25, "オールクリア",       13, false},
  {"Button10", "TButton", 216, 184,  89, 25, "終了",               13, false},
  {"Edit1",    "TEdit",   120,  56,  89, 25, "",                   16, false},
  {"Edit2",    "TEdit",   120,  88,  89, 25, "",                   16, false},
  {"Edit3",    "TEdit",   120, 120,  89, 25, "",                   16, false},
  {"Button11", "TButton", 216,  56,  25, 25, "７",                 13, false},
  {"Button12", "TButton", 248,  56,  25, 25, "８",                 13, false},
  {"Button13", "TButton", 280,  56,  25, 25, "９",                 13, false},
  {"Button14", "TButton", 216,  88,  25, 25, "４",                 13, false},
  {"Button15", "TButton", 248,  88,  25, 25, "５",                 13, false},
  {"Button16", "TButton", 280,  88,  25, 25, "６",                 13, false},
  {"Button17", "TButton", 216, 120,  25, 25, "１",                 13, false},
  {"Button18", "TButton", 248, 120,  25, 25, "２",                 13, false},
  {"Button19", "TButton", 280, 120,  25, 25, "３",                 13, false},
  {"Button20", "TButton", 216, 152,  57, 25, "０",                 13, false},
  {"Button21", "TButton", 280, 152,  25, 25, "・",                 13, false},
  {"Button22", "TButton", 256,  16,  49, 25, "Ver.",               13, false},
  {"Edit4",    "TEdit",   120, 152,  89, 25, "",                   16, false},
};
// clang-format on

QString TextOf(QWidget* w) {
  if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return QStringLiteral("?");
}

using LayoutTest = WindowTest;

TEST_F(LayoutTest, EveryControlStandsWhereTheDesignPutsIt) {
  for (const ExpectedControl& c : kControls) {
    SCOPED_TRACE(c.name);
    QWidget* w = Find(c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), form_.get());
    EXPECT_STREQ(w->metaObject()->className(), c.class_name);
    EXPECT_EQ(w->geometry(), QRect(c.left, c.top, c.width, c.height));
    EXPECT_EQ(TextOf(w).toStdString(), c.text);
    if (c.pixel_size != 0) {
      EXPECT_EQ(w->font().pixelSize(), c.pixel_size);
      EXPECT_EQ(w->font().bold(), c.bold);
      EXPECT_EQ(w->font().families().value(0).toStdString(), "ＭＳ Ｐゴシック");
      // What the user sees: the face that renders, at the designed size,
      // with a glyph for every character of the caption.
      EXPECT_EQ(QFontInfo(w->font()).pixelSize(), c.pixel_size);
      const QRawFont face = QRawFont::fromFont(w->font());
      ASSERT_TRUE(face.isValid());
      for (const QChar ch : TextOf(w)) {
        EXPECT_TRUE(face.supportsCharacter(ch))
            << face.familyName().toStdString() << " lacks U+" << std::hex << int{ch.unicode()};
      }
    }
  }
}

TEST_F(LayoutTest, HasExactlyTheDesignedControls) {
  const QList<QWidget*> children =
      form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  EXPECT_EQ(children.size(), std::size(kControls));
  for (const char* absent : {"Button5", "Button6", "Button7", "Button8"}) {
    EXPECT_EQ(form_->findChild<QWidget*>(absent), nullptr) << absent;
  }
}

TEST_F(LayoutTest, WindowIsFixedSilverAndTitled) {
  EXPECT_EQ(form_->objectName().toStdString(), "Form1");
  EXPECT_EQ(Form1, form_.get());
  EXPECT_EQ(form_->windowTitle().toStdString(), "Tavoline32 3.10");
  EXPECT_EQ(form_->size(), QSize(312, 213));
  // Not fixed (window managers would drop maximise), but no drag of the
  // frame can take a step of the size increment.
  EXPECT_EQ(form_->minimumSize(), QSize(312, 213));
  EXPECT_EQ(form_->baseSize(), QSize(312, 213));
  EXPECT_GT(form_->maximumSize().width(), 312);
  EXPECT_GT(form_->maximumSize().height(), 213);
  EXPECT_GE(form_->sizeIncrement().width(), 8192);
  EXPECT_GE(form_->sizeIncrement().height(), 8192);
  // and the native window carries them, as window managers read them there
  ASSERT_NE(form_->windowHandle(), nullptr);
  EXPECT_EQ(form_->windowHandle()->baseSize(), QSize(312, 213));
  EXPECT_EQ(form_->windowHandle()->sizeIncrement(), form_->sizeIncrement());
  EXPECT_EQ(form_->pos(), QPoint(207, 142));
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
    EXPECT_EQ(field->maxLength(), std::numeric_limits<int>::max());
    EXPECT_EQ(field->validator(), nullptr);
    EXPECT_TRUE(field->inputMask().isEmpty());
  }
}

TEST_F(LayoutTest, PictureAndHeadingTakeNoFocus) {
  auto* pic = Find<QLabel>("pic");
  EXPECT_EQ(pic->pixmap().size(), QSize(32, 32));
  EXPECT_FALSE(pic->hasScaledContents());
  EXPECT_EQ(pic->alignment(), Qt::AlignLeft | Qt::AlignTop);
  EXPECT_EQ(pic->focusPolicy(), Qt::NoFocus);

  auto* heading = Find<QLabel>("Label1");
  EXPECT_EQ(heading->alignment(), Qt::AlignLeft | Qt::AlignTop);
  EXPECT_FALSE(heading->wordWrap());
  EXPECT_FALSE(heading->autoFillBackground());
  EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(heading->focusPolicy(), Qt::NoFocus);
}

TEST_F(LayoutTest, NoButtonIsDefault) {
  for (QPushButton* b : form_->findChildren<QPushButton*>()) {
    SCOPED_TRACE(b->objectName().toStdString());
    EXPECT_FALSE(b->isDefault());
    EXPECT_FALSE(b->autoDefault());
    EXPECT_FALSE(b->text().contains(QLatin1Char('&')));
  }
}

TEST_F(LayoutTest, CaretStartsInEdit1) {
  EXPECT_EQ(FocusName(), "Edit1");
  EXPECT_EQ(Field(1)->cursorPosition(), 0);
}

}  // namespace
