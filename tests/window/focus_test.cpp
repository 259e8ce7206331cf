// SPDX-License-Identifier: MIT
// Focus order: Tab and Shift+Tab walk it and wrap; arrow keys on buttons
// move along it; Enter moves round the fields.
#include "tests/expected/layout.h"
#include "tests/window/window_fixture.h"

#include <vector>

namespace {

// Both walk tests take the order and the number of key presses from this one list, which comes
// from the expected table and not from the form.
const std::vector<std::string> kTabOrder = expected::Layout().TabOrder();

using FocusTest = WindowTest;

// The name is recorded before each Tab, so the first entry is where the focus starts. With n stops
// the n-th Tab must wrap, hence Edit1 again at the end.
TEST_F(FocusTest, TabWalksTheOrderAndWraps) {
  std::vector<std::string> visited;
  for (size_t i = 0; i < kTabOrder.size(); ++i) {
    visited.push_back(FocusName());
    Key(Qt::Key_Tab);
  }
  EXPECT_EQ(visited, kTabOrder);
  EXPECT_EQ(FocusName(), "Edit1");
}

TEST_F(FocusTest, ShiftTabWalksItBackwards) {
  std::vector<std::string> visited;
  for (size_t i = 0; i < kTabOrder.size(); ++i) {
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    // Here the key comes first and each name goes in front: for stops A, B, C the presses give C,
    // B, A, and the list still reads A, B, C.
    visited.insert(visited.begin(), FocusName());
  }
  EXPECT_EQ(visited, kTabOrder);
  EXPECT_EQ(FocusName(), "Edit1");
}

struct ArrowCase {
  const char* from;
  Qt::Key key;
  const char* to;
};

class ArrowKeyTest : public WindowTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowKeyTest, MovesAlongTheTabOrder) {
  // Focus is set by the program, since a click would also run the button's action.
  Find(GetParam().from)->setFocus();
  Key(GetParam().key);
  EXPECT_EQ(FocusName(), GetParam().to);
}

// Arrows are not confined to the buttons: Button1 and Button10 lead into fields, and Button22,
// last in the order, wraps to Edit1.
INSTANTIATE_TEST_SUITE_P(Buttons, ArrowKeyTest,
                         ::testing::Values(ArrowCase{"Button1", Qt::Key_Right, "Button2"},
                                           ArrowCase{"Button1", Qt::Key_Down, "Button2"},
                                           ArrowCase{"Button2", Qt::Key_Left, "Button1"},
                                           ArrowCase{"Button2", Qt::Key_Up, "Button1"},
                                           ArrowCase{"Button1", Qt::Key_Up, "Edit1"},
                                           ArrowCase{"Button10", Qt::Key_Right, "Edit2"},
                                           ArrowCase{"Button22", Qt::Key_Down, "Edit1"},
                                           ArrowCase{"Button11", Qt::Key_Left, "Edit3"}));

TEST_F(FocusTest, ArrowKeysInAFieldMoveTheCaretOnly) {
  Type(2, "76");
  // The caret stands at 2 after "76": Left takes it to 1 and Right back to 2, while Up and Down
  // must not move the focus.
  Key(Qt::Key_Left);
  EXPECT_EQ(Field(2)->cursorPosition(), 1);
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) Key(key);
  EXPECT_EQ(FocusName(), "Edit2");
  EXPECT_EQ(Field(2)->cursorPosition(), 2);
}

TEST_F(FocusTest, EnterMovesRoundTheFields) {
  std::vector<std::string> visited;
  for (int i = 0; i < 4; ++i) {
    Key(Qt::Key_Return);
    visited.push_back(FocusName());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"Edit2", "Edit3", "Edit4", "Edit1"}));
  Key(Qt::Key_Enter);  // the keypad's Enter too
  EXPECT_EQ(FocusName(), "Edit2");
}

TEST_F(FocusTest, EnterInAFieldPressesNoButton) {
  TypeWorkedRoll();
  Key(Qt::Key_Return);
  // The typing ended in Edit4, so the ring leads to Edit1. Had Enter pressed Button1, Edit1 would
  // hold 318.23 and be white.
  EXPECT_EQ(FocusName(), "Edit1");
  EXPECT_EQ(Text(1), "");
  EXPECT_EQ(Colours(), "ssss");
}

// Focus that does not come from a mouse press selects the whole text, so
// that typing replaces it.
TEST_F(FocusTest, FocusByKeyboardSelectsTheWholeText) {
  Type(1, "12");
  Type(2, "76");
  Key(Qt::Key_Return);  // Edit2 -> Edit3 by the ring: empty, nothing to select
  Key(Qt::Key_Tab, Qt::ShiftModifier);  // back to Edit2 by Shift+Tab
  EXPECT_EQ(FocusName(), "Edit2");
  EXPECT_EQ(Field(2)->selectedText().toStdString(), "76");
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);  // round to Edit1 by the ring
  EXPECT_EQ(Field(1)->selectedText().toStdString(), "12");
  // With "12" selected the 9 replaces it; without the selection both digits would survive beside
  // it.
  QTest::keyClicks(Field(1), "9");
  EXPECT_EQ(Text(1), "9");
}

TEST_F(FocusTest, MousePressPlacesTheCaretWithoutSelecting) {
  Type(1, "12");
  Key(Qt::Key_Tab);
  // Only the press is sent before the checks: the release completes a click, which empties the
  // field, and an empty field could never show a selection.
  QTest::mousePress(Field(1), Qt::LeftButton);
  EXPECT_EQ(FocusName(), "Edit1");
  EXPECT_FALSE(Field(1)->hasSelectedText());
  QTest::mouseRelease(Field(1), Qt::LeftButton);
}

}  // namespace
