// SPDX-License-Identifier: MIT
// A calculator window, shown and active, driven through its real controls
// found by name.
#pragma once

#include "tests/window/fake_host.h"
#include "window/tform1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using window::TForm1;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm1>(host_, mark_);
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  template <class T = QWidget>
  T* Find(const char* name) const {
    T* w = form_->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  QLineEdit* Field(int k) const {
    const char* names[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    return Find<QLineEdit>(names[k - 1]);
  }
  std::string Text(int k) const { return Field(k)->text().toStdString(); }

  void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
  // A key typed to whatever control has the focus.
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
  }
  // Clicks field k (which empties it) and types `text` on the keyboard.
  void Type(int k, const char* text) {
    QTest::mouseClick(Field(k), Qt::LeftButton);
    QTest::keyClicks(Field(k), QString::fromUtf8(text));
  }

  // The typical inputs: core 76, thickness 25 and length 3000 typed into
  // fields 2 to 4, from which Button1 gives the roll diameter 318.23.
  void TypeWorkedRoll() {
    Type(2, "76");
    Type(3, "25");
    Type(4, "3000");
  }

  std::string FocusName() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "(none)";
  }

  // The fields' colours, one letter each: s silver, w white, ? other.
  std::string Colours() const {
    std::string letters;
    for (int k = 1; k <= 4; ++k) {
      const QColor c = Field(k)->palette().color(QPalette::Base);
      letters += c == QColor(192, 192, 192) ? 's' : c == QColor(255, 255, 255) ? 'w' : '?';
    }
    return letters;
  }

  char mark_ = '.';  // the decimal mark of the locale (a fixture may set another)
  FakeHost host_;
  std::unique_ptr<TForm1> form_;
};
