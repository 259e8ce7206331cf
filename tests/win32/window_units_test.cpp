// SPDX-License-Identifier: MIT
// The Win32 window's rules that need no window: the scaling rule and the
// application title from the executable's path.
#include <gtest/gtest.h>

#include "win32/application_title.h"
#include "win32/form_layout.h"
#include "win32/form_scaling.h"

namespace {

using win32::ControlRect;
using win32::FormScaling;
using win32::kFormLayout;

const win32::ControlLayout& Control(const char* name) {
  for (const auto& c : kFormLayout)
    if (std::string_view(c.name) == name) return c;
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
    for (const auto& c : kFormLayout) {
      const ControlRect r = scaling.Place(c);
      EXPECT_EQ(r.left, c.left);
      EXPECT_EQ(r.top, c.top);
      EXPECT_EQ(r.width, c.width);
      EXPECT_EQ(r.height, c.height);
    }
    EXPECT_EQ(scaling.FontHeight(16), 16);
  }
}

// Edges are scaled, not sizes: neighbours that touched still touch, and the
// fields keep their height of 25.
TEST(FormScalingTest, EdgesScaleAndFieldsKeepTheirHeight) {
  const FormScaling scaling(96, 13);
  EXPECT_EQ(scaling.ClientWidth(), 338);   // 312 * 13 / 12 = 338
  EXPECT_EQ(scaling.ClientHeight(), 231);  // 230.75
  const ControlRect zero = scaling.Place(Control("Button20"));  // 216..273
  EXPECT_EQ(zero.left, 234);
  EXPECT_EQ(zero.left + zero.width, 296);  // 295.75
  const ControlRect field = scaling.Place(Control("Edit2"));
  EXPECT_EQ(field.top, 95);  // 95.33
  EXPECT_EQ(field.height, 25);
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

TEST(ApplicationTitleTest, FromTheExecutableName) {
  struct Case {
    const wchar_t* path;
    const wchar_t* title;
  };
  for (const Case& c : {Case{L"C:\\Tools\\ROLLWIND.EXE", L"Rollwind"}, Case{L"D:\\Apps\\Winder.Tool.exe", L"Winder"},
                        Case{L"C:\\x\\tavoline32.exe", L"tavoline32"}, Case{L"C:\\dir.v2\\NoDot", L"Nodot"},
                        Case{L"Z:/tmp/ÄBC.EXE", L"Äbc"}, Case{L"C:\\巻きX.exe", L"巻きx"}}) {
    EXPECT_EQ(win32::TitleFromPath(c.path), c.title);
  }
}

}  // namespace
