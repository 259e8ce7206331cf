// SPDX-License-Identifier: MIT
// The window's colours under a dark desktop theme: every text stays dark on
// its light background, checked in the pixels the style paints.
#include "tests/window/fake_host.h"
#include "window/tform1.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using window::TForm1;

namespace {

// What a dark desktop scheme gives every application: light text on dark
// windows and fields, light text on a light selection.
QPalette DarkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(45, 45, 45));
  p.setColor(QPalette::WindowText, QColor(240, 240, 240));
  p.setColor(QPalette::Base, QColor(30, 30, 30));
  p.setColor(QPalette::Text, QColor(255, 255, 255));
  p.setColor(QPalette::Button, QColor(60, 60, 60));
  p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  p.setColor(QPalette::Highlight, QColor(200, 200, 255));
  p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  return p;
}

int Luminance(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; }

struct Counts {
  int dark = 0;       // text-like: luminance below 80
  int light = 0;      // background-like: luminance above 170
  QRgb most = 0;      // the most common colour: the background
};

// The colours inside a widget, its frame left out.
Counts CountInside(QWidget* w, int inset) {
  const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal ratio = image.devicePixelRatio();
  Counts counts;
  std::map<QRgb, int> seen;
  const QRect area = QRect(QPoint(0, 0), w->size()).adjusted(inset, inset, -inset, -inset);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb c = image.pixel(int(x * ratio), int(y * ratio));
      ++seen[c];
      if (Luminance(c) < 80) ++counts.dark;
      if (Luminance(c) > 170) ++counts.light;
    }
  }
  int best = 0;
  for (const auto& [c, n] : seen) {
    if (n > best) best = n, counts.most = c;
  }
  return counts;
}

class DarkThemeTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!QStyleFactory::keys().contains(GetParam())) GTEST_SKIP() << "no style " << GetParam();
    saved_palette_ = QApplication::palette();
    saved_style_ = QApplication::style()->name();
    QApplication::setStyle(GetParam());
    QApplication::setPalette(DarkPalette());
    form_ = std::make_unique<TForm1>(host_, '.');
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    // and the theme changes again while the window is open
    QApplication::setPalette(DarkPalette());
  }
  void TearDown() override {
    form_.reset();
    if (!saved_style_.isEmpty()) {
      QApplication::setStyle(saved_style_);
      QApplication::setPalette(saved_palette_);
    }
  }

  template <class T = QWidget>
  T* Find(const char* name) const {
    T* w = form_->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  FakeHost host_;
  std::unique_ptr<TForm1> form_;
  QPalette saved_palette_;
  QString saved_style_;
};

TEST_P(DarkThemeTest, FieldTextIsBlackOnWhiteAndOnSilver) {
  for (const char* name : {"Edit2", "Edit3", "Edit4"}) {
    QTest::mouseClick(Find(name), Qt::LeftButton);
  }
  QTest::keyClicks(Find("Edit2"), "76");
  QTest::keyClicks(Find("Edit3"), "25");
  QTest::keyClicks(Find("Edit4"), "3000");
  QTest::mouseClick(Find("Button1"), Qt::LeftButton);
  ASSERT_EQ(Find<QLineEdit>("Edit1")->text(), "318.23");
  Find("Button9")->setFocus();  // no caret, no selection in the fields

  const struct {
    const char* field;
    QRgb background;
  } cases[] = {{"Edit1", qRgb(255, 255, 255)}, {"Edit2", qRgb(192, 192, 192)}};
  for (const auto& c : cases) {
    const Counts counts = CountInside(Find(c.field), 4);
    EXPECT_EQ(counts.most, c.background) << c.field;
    EXPECT_GT(counts.dark, 15) << c.field << ": the text is not dark";
  }
}

TEST_P(DarkThemeTest, LabelAndButtonTextsAreDarkOnSilver) {
  const Counts label = CountInside(Find("Label1"), 0);
  EXPECT_EQ(label.most, qRgb(192, 192, 192));
  EXPECT_GT(label.dark, 30) << "Label1's text is not dark";
  // The style may draw its own face; the caption stays dark on a light one.
  for (const char* name : {"Button1", "Button10", "Button11"}) {
    const Counts button = CountInside(Find(name), 4);
    EXPECT_GT(Luminance(button.most), 170) << name << ": face not light";
    EXPECT_GT(button.dark, 10) << name << ": caption not dark";
  }
}

// A selected text in a field is white on navy, readable on either colour.
TEST_P(DarkThemeTest, SelectionIsWhiteOnNavy) {
  auto* field = Find<QLineEdit>("Edit1");
  field->setFocus();
  field->setText("888888");
  field->selectAll();
  const QImage image = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int navy = 0, white_on_selection = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (c == qRgb(0, 0, 128)) ++navy;
      if (Luminance(c) > 200 && qBlue(c) > 200) ++white_on_selection;
    }
  }
  EXPECT_GT(navy, 50);
  EXPECT_GT(white_on_selection, 10);
  EXPECT_EQ(field->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(0, 0, 128));
}

INSTANTIATE_TEST_SUITE_P(Styles, DarkThemeTest, testing::Values("Fusion", "Windows"));

}  // namespace
