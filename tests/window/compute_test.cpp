// SPDX-License-Identifier: MIT
// The four compute actions, driven through the fields and the buttons.
#include "tests/window/window_fixture.h"

#include "arith/fp_env.h"

namespace {

using ComputeTest = WindowTest;

TEST_F(ComputeTest, RollDiameterFromCoreThicknessAndLength) {
  TypeWorkedRoll();
  Click("Button1");
  EXPECT_EQ(Text(1), "318.23");
  EXPECT_EQ(Colours(), "wsss");
  EXPECT_EQ(Text(2), "76");
  EXPECT_EQ(Text(3), "25");
  EXPECT_EQ(Text(4), "3000");
  EXPECT_EQ(form_->Model().errmsg, "");
  EXPECT_TRUE(host_.faults.empty());
}

struct NoNumberCase {
  const char* button;
  int target;
  const char* texts[4];  // the target's own text is replaced whatever it is
};

class NoNumberTest : public WindowTest, public ::testing::WithParamInterface<NoNumberCase> {};

// Inputs that are no numbers or admit no solution give the field message.
TEST_P(NoNumberTest, TargetShowsTheFieldMessage) {
  const NoNumberCase& c = GetParam();
  for (int k = 1; k <= 4; ++k) Type(k, c.texts[k - 1]);
  Click(c.button);
  EXPECT_EQ(Text(c.target), "数値不正");
  std::string colours = "ssss";
  colours[c.target - 1] = 'w';
  EXPECT_EQ(Colours(), colours);
  EXPECT_EQ(form_->Model().errmsg, "数値不正");
  for (int k = 1; k <= 4; ++k) {
    if (k != c.target) {
      EXPECT_EQ(Text(k), c.texts[k - 1]) << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NoNumberTest,
    ::testing::Values(NoNumberCase{"Button1", 1, {"", "", "", ""}},
                      NoNumberCase{"Button4", 4, {"318.23", "", "", "12"}},
                      NoNumberCase{"Button2", 2, {"318.23", "x", "abc", "3000"}},
                      NoNumberCase{"Button1", 1, {"99", "76", "2.5.", "3000"}},
                      // roll equal to core: no film thickness solves it
                      NoNumberCase{"Button3", 3, {"76", "76", "25", "1000"}}));

TEST_F(ComputeTest, ALeftOverFieldMessageIsNoNumber) {
  Click("Button2");  // all empty: Edit2 shows the field message
  ASSERT_EQ(Text(2), "数値不正");
  Type(3, "25");
  Type(4, "3000");
  Click("Button1");
  EXPECT_EQ(Text(1), "数値不正");
  EXPECT_EQ(Colours(), "wsss");
}

TEST_F(ComputeTest, FaultLeavesTheTargetAndReachesTheHost) {
  Type(1, "318.23");
  Type(2, "76");
  Type(3, "25");
  Click("Button4");  // Edit4 white with its result
  const std::string before = Text(4);
  Field(3)->setFocus();  // by the program: no click, no reset
  QTest::keyClicks(Field(3), "0");
  ASSERT_EQ(Text(3), "0");
  ASSERT_EQ(Colours(), "sssw");

  Click("Button4");  // film length over a thickness of 0
  ASSERT_EQ(host_.faults.size(), 1u);
  EXPECT_TRUE(Holds<arith::EZeroDivide>(host_.faults[0].failure));
  EXPECT_EQ(Text(4), before);
  EXPECT_EQ(Colours(), "ssss");
  EXPECT_EQ(form_->Model().errmsg, "");
  EXPECT_EQ(arith::CurrentControlWord(), arith::kControlWord);

  // The window goes on: the next calculation is normal again.
  Type(1, "");
  Type(3, "25");
  Type(4, "3000");
  Click("Button1");
  EXPECT_EQ(Text(1), "318.23");
  EXPECT_EQ(Colours(), "wsss");
  EXPECT_EQ(host_.faults.size(), 1u);
}

TEST_F(ComputeTest, OnlyTheLastComputedFieldIsWhite) {
  TypeWorkedRoll();
  Click("Button1");
  ASSERT_EQ(Colours(), "wsss");
  Type(4, "");  // film length from the computed roll diameter
  Click("Button4");
  EXPECT_EQ(Colours(), "sssw");
  EXPECT_EQ(Text(4), "3000.04");  // from the rounded roll diameter
}

TEST_F(ComputeTest, SameButtonTwiceGivesTheSameText) {
  TypeWorkedRoll();
  Click("Button1");
  const std::string first = Text(1);
  Click("Button1");
  EXPECT_EQ(Text(1), first);
  EXPECT_EQ(Colours(), "wsss");
}

TEST_F(ComputeTest, KeepsTheKeypadTarget) {
  Type(2, "76");
  Type(4, "3000");
  Type(3, "25");  // clicked last: the keypad types into Edit3
  Click("Button1");
  EXPECT_EQ(form_->Model().fieldno, 3);
  Click("Button15");
  EXPECT_EQ(Text(3), "255");
}

}  // namespace
