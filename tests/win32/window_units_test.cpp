// SPDX-License-Identifier: MIT
// The Win32 window's rules that need no window: the scaling rule and the
// application title from the executable's path.
#include <gtest/gtest.h>

#include "calc/form_description.h"
#include "tests/calc/title_cases.h"
#include "win32/application_title.h"
#include "win32/form_scaling.h"
#include "platform/wide_text.h"

namespace {

using win32::ControlRect;
using win32::FormScaling;
using calc::form::kControls;

const calc::form::Control& Control(const char* name) {
  if (const calc::form::Control* c = calc::form::ControlNamed(name)) return *c;
  throw std::invalid_argument(name);
}

TEST(FormScalingTest, WindowFontFollowsTheDensity) {
  EXPECT_EQ(FormScaling::WindowFontHeight(96), 12);
  EXPECT_EQ(FormScaling::WindowFontHeight(120), 15);
  EXPECT_EQ(FormScaling::WindowFontHeight(144), 18);
  EXPECT_EQ(FormScaling::WindowFontHeight(110), 14);  // 13.75 rounds up
}

// A measured height of 12 leaves the table as it is, at any density.
TEST(FormScalingTest, TwelvePixelsForZeroScaleNothing) {
  for (int dpi : {96, 120}) {
    const FormScaling scaling(dpi, 12);
    EXPECT_FALSE(scaling.scales());
    EXPECT_EQ(scaling.ClientWidth(), 312);
    EXPECT_EQ(scaling.ClientHeight(), 213);
    for (const auto& c : kControls) {
      const ControlRect r = scaling.Place(c);
      EXPECT_EQ(r.left, c.rect.left);
      EXPECT_EQ(r.top, c.rect.top);
      EXPECT_EQ(r.width, c.rect.width);
      EXPECT_EQ(r.height, c.rect.height);
    }
    EXPECT_EQ(scaling.FontHeight(16), 16);
  }
}

// Edges are scaled, not sizes: neighbours that touched still touch, and a
// field grows as a button does (its font grows too).
TEST(FormScalingTest, EdgesScaleFieldsIncluded) {
  const FormScaling scaling(96, 13);
  EXPECT_EQ(scaling.ClientWidth(), 338);   // 312 * 13 / 12 = 338
  EXPECT_EQ(scaling.ClientHeight(), 231);  // 230.75
  const ControlRect zero = scaling.Place(Control("Button20"));  // 216..273
  EXPECT_EQ(zero.left, 234);
  EXPECT_EQ(zero.left + zero.width, 296);  // 295.75
  const ControlRect field = scaling.Place(Control("Edit2"));
  EXPECT_EQ(field.top, 95);     // 95.33
  EXPECT_EQ(field.height, 27);  // 88..113 -> 95..122
  const ControlRect button = scaling.Place(Control("Button2"));
  EXPECT_EQ(button.height, 27);  // 88..113 -> 95..122
}

// Font sizes scale in whole points at the screen's density.
TEST(FormScalingTest, FontsScaleInWholePoints) {
  const FormScaling at96(96, 13);
  EXPECT_EQ(at96.FontHeight(16), 17);  // 12 pt -> 13 pt -> 17.33 px
  EXPECT_EQ(at96.FontHeight(13), 15);  // 9.75 -> 10 pt -> 10.83 -> 11 pt -> 14.67 px
  const FormScaling at144(144, 24);
  EXPECT_EQ(at144.FontHeight(16), 32);  // 16 px at 144 dpi are 8 pt -> 16 pt -> 32 px
}

// The title rows of the Linux program, with the system's own lower case.
TEST(ApplicationTitleTest, FromTheExecutableName) {
  for (const TitleCase& c : TitleCases()) {
    EXPECT_EQ(win32::Narrow(win32::TitleFromPath(win32::Widen(c.path))), c.title) << c.path;
  }
}

}  // namespace
