// SPDX-License-Identifier: MIT
// Field clicks, keypad, typed keys and all clear.
#include "tests/expected/layout.h"
#include "tests/window/window_fixture.h"

#include <functional>

namespace {

using EntryTest = WindowTest;

// The keypad types into the field clicked last, not the one with the focus.
TEST_F(EntryTest, KeypadFollowsTheClickNotTheFocus) {
  Click("Edit1");
  Key(Qt::Key_Return);
  ASSERT_EQ(FocusName(), "Edit2");
  Click("Button15");
  EXPECT_EQ(Text(1), "5");
  EXPECT_EQ(Text(2), "");
  EXPECT_EQ(form_->Model().fieldno, 1);
}

// Every key that the expected table says types a character.
TEST_F(EntryTest, EveryKeypadKeyAppendsItsCharacterToTheTarget) {
  int keys = 0;
  for (const expected::Control& key : expected::Layout().controls) {
    if (key.types.empty()) continue;
    SCOPED_TRACE(key.name);
    ++keys;
    Type(3, "1");
    Click(key.name.c_str());
    EXPECT_EQ(Text(3), "1" + key.types);
    EXPECT_EQ(FocusName(), key.name);
  }
  EXPECT_EQ(keys, 11);
}

TEST_F(EntryTest, AFocusedKeypadKeyIsPressedAgainByEnterAndSpace) {
  Click("Edit2");
  Click("Button17");
  Key(Qt::Key_Return);
  Key(Qt::Key_Space);
  Key(Qt::Key_Enter);
  EXPECT_EQ(Text(2), "1111");
}

TEST_F(EntryTest, KeypadAppendsAtTheEndWhateverIsSelected) {
  Type(1, "123");
  Field(1)->setSelection(0, 2);
  Click("Button11");
  EXPECT_EQ(Text(1), "1237");
  Field(1)->setCursorPosition(0);
  Click("Button12");
  EXPECT_EQ(Text(1), "12378");
}

// Under a German locale 「・」 types the comma the fields are read with, and
// the result is rollcalc's under de_DE (rollcalc 1 76 2,5 3000: 123,8); a
// screen reader calls the key by the comma it types.
class GermanEntryTest : public WindowTest {
 protected:
  GermanEntryTest() { mark_ = ','; }
};

TEST_F(GermanEntryTest, TheDecimalKeyTypesTheComma) {
  Type(2, "76");
  Type(4, "3000");
  Click("Edit3");
  for (const char* key : {"Button18", "Button21", "Button15"}) Click(key);
  EXPECT_EQ(Text(3), "2,5");
  Click("Button1");
  EXPECT_EQ(Text(1), "123,8");
  EXPECT_EQ(Find("Button21")->accessibleName(), ",");
}

TEST_F(EntryTest, KeypadBuildsAnyTextAndComputeJudgesIt) {
  Click("Edit1");
  for (const char* key : {"Button17", "Button21", "Button18", "Button21", "Button19"}) Click(key);
  EXPECT_EQ(Text(1), "1.2.3");
  Type(3, "25");
  Type(4, "3000");
  Click("Button2");
  EXPECT_EQ(Text(2), "数値不正");
}

TEST_F(EntryTest, ClickingAFieldEmptiesOnlyItAndResetsColours) {
  TypeWorkedRoll();
  Click("Button1");
  ASSERT_EQ(Colours(), "wsss");
  Click("Edit3");
  EXPECT_EQ(Text(1), "318.23");
  EXPECT_EQ(Text(2), "76");
  EXPECT_EQ(Text(3), "");
  EXPECT_EQ(Text(4), "3000");
  EXPECT_EQ(Colours(), "ssss");
  EXPECT_EQ(form_->Model().fieldno, 3);
  EXPECT_EQ(FocusName(), "Edit3");
}

TEST_F(EntryTest, ClickingTheFocusedFieldEmptiesItToo) {
  Type(2, "76");
  ASSERT_EQ(FocusName(), "Edit2");
  Click("Edit2");
  EXPECT_EQ(Text(2), "");
}

// Only a left press and release both inside the field is a click.
struct Gesture {
  const char* what;
  std::function<void(QLineEdit*)> act;
  bool clicks;
};

TEST_F(EntryTest, OnlyALeftClickInsideTheFieldIsAClick) {
  const QPoint outside(-5, -5);
  const Gesture gestures[] = {
      {"left click", [](QLineEdit* f) { QTest::mouseClick(f, Qt::LeftButton); }, true},
      // what the second press and release of a double click deliver
      {"second half of a double click",
       [](QLineEdit* f) {
         QTest::mouseDClick(f, Qt::LeftButton);
         QTest::mouseRelease(f, Qt::LeftButton);
       },
       true},
      {"right click", [](QLineEdit* f) { QTest::mouseClick(f, Qt::RightButton); }, false},
      {"release only", [](QLineEdit* f) { QTest::mouseRelease(f, Qt::LeftButton); }, false},
      {"press, release outside",
       [outside](QLineEdit* f) {
         QTest::mousePress(f, Qt::LeftButton);
         QTest::mouseRelease(f, Qt::LeftButton, {}, outside);
       },
       false},
  };
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.what);
    Type(3, "25");
    Click("Button11");
    g.act(Field(3));
    EXPECT_EQ(Text(3), g.clicks ? "" : "257");
  }
}

TEST_F(EntryTest, ClickingAResultFieldEmptiesIt) {
  Click("Button4");  // all empty: Edit4 shows the field message, white
  ASSERT_EQ(Colours(), "sssw");
  Click("Edit4");
  EXPECT_EQ(Text(4), "");
  EXPECT_EQ(Colours(), "ssss");
  EXPECT_EQ(form_->Model().errmsg, "");
}

TEST_F(EntryTest, FocusByKeyboardIsNoClick) {
  Type(1, "5");
  Type(2, "76");
  Key(Qt::Key_Tab, Qt::ShiftModifier);  // Edit2 -> Button10
  for (int i = 0; i < 6; ++i) Key(Qt::Key_Tab, Qt::ShiftModifier);  // ... -> Edit1
  ASSERT_EQ(FocusName(), "Edit1");
  EXPECT_EQ(Text(1), "5");
  Key(Qt::Key_Return);  // the ring into Edit2
  EXPECT_EQ(Text(2), "76");
  EXPECT_EQ(form_->Model().fieldno, 2);
}

TEST_F(EntryTest, TypingChangesNeitherTargetNorColours) {
  TypeWorkedRoll();
  Click("Button1");
  Click("Edit3");
  Click("Button11");  // Edit3 "7", the keypad target is 3
  Field(1)->setFocus();
  QTest::keyClicks(Field(1), "9");
  EXPECT_EQ(Text(1), "9");  // the whole text was selected: replaced
  EXPECT_EQ(form_->Model().fieldno, 3);
  Click("Button15");
  EXPECT_EQ(Text(3), "75");
  EXPECT_EQ(Colours(), "ssss");

  Click("Edit3");
  QTest::keyClicks(Field(3), "25");
  Click("Button1");
  Key(Qt::Key_Tab, Qt::ShiftModifier);  // back into the white result field
  QTest::keyClicks(QApplication::focusWidget(), "1");
  EXPECT_EQ(Text(1), "1");
  EXPECT_EQ(Colours(), "wsss");
}

TEST_F(EntryTest, AllClearEmptiesEverything) {
  TypeWorkedRoll();
  Click("Button1");
  Click("Edit3");
  Click("Button2");  // errmsg pending
  Click("Button9");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Text(k), "") << k;
  EXPECT_EQ(Colours(), "ssss");
  EXPECT_EQ(form_->Model().errmsg, "");
  EXPECT_EQ(form_->Model().fieldno, 1);
  EXPECT_EQ(FocusName(), "Edit1");
}

}  // namespace
