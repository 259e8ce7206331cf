// SPDX-License-Identifier: MIT
// Where a window opens: the saved position, unless the window would meet no
// screen at all, when it opens where the design puts it.
#include "calc/form_start.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace calc {
// Checks the position StartForm returns for a saved corner, the window's designed rectangle and a
// list of screens. Each row's saved position reaches it through MemoryHost's LoadPosition. The
// answer is empty when nothing was saved, the saved corner when some pixel of the window meets a
// screen, and the designed corner when it meets none of the known screens. PrintTo sits in
// namespace calc because GoogleTest finds it through its argument's namespace; it makes a failed
// row show coordinates.
void PrintTo(const ScreenPoint& p, std::ostream* out) { *out << "(" << p.left << ", " << p.top << ")"; }
}  // namespace calc

namespace {

using calc::ScreenPoint;
using calc::ScreenRect;

struct MemoryHost : calc::FormHost {
  void ShowNotice(const std::string&) override {}
  void ReportFault(std::exception_ptr) noexcept override {}
  calc::SavedPosition LoadPosition() override { return saved; }
  void SavePosition(std::int32_t, std::int32_t) override {}
  calc::SavedPosition saved;
};

// The window's outer rectangle as designed, frame included.
constexpr ScreenRect kDesigned{207, 142, 320, 240};
// Has to match the corner of kDesigned, since the rows that fall back to the design expect it.
constexpr ScreenPoint kDesignedCorner{207, 142};
constexpr std::int32_t kMost = 2147483647;
// Written as a subtraction because 2147483648 by itself does not fit a 32-bit int.
constexpr std::int32_t kLeast = -kMost - 1;

// The numbers are left, top, width and height, so this screen covers columns 0 to 1023 and rows 0
// to 767.
const std::vector<ScreenRect> kOneScreen{{0, 0, 1024, 768}};
// A second monitor left of the main one, taller: negative coordinates.
const std::vector<ScreenRect> kSecondOnTheLeft{{0, 0, 1024, 768}, {-1280, 0, 1280, 1024}};
// Two monitors with a gap between them that no screen covers.
const std::vector<ScreenRect> kGapBetween{{0, 0, 1024, 768}, {2048, 0, 1024, 768}};
const std::vector<ScreenRect> kNoScreenKnown{};

struct StartCase {
  const char* name;
  calc::SavedPosition saved;
  const std::vector<ScreenRect>* screens;
  std::optional<ScreenPoint> expected;
};

// The edge rows differ by one pixel: at left -319 a window 320 wide still covers column 0, at -320
// it ends at column -1. A coordinate never saved comes from the design, so -5 without a top
// becomes (-5, 142). If the window is off the screens, both coordinates return to the design, even
// when only one is too far. At kMost, adding the width in 32 bits would overflow. With no screen
// known, the saved position is kept.
const StartCase kCases[] = {
    {"nothing saved", {}, &kOneScreen, std::nullopt},
    {"on the screen", {300, 50}, &kOneScreen, ScreenPoint{300, 50}},
    {"far right", {30000, 142}, &kOneScreen, kDesignedCorner},
    {"far below", {207, 30000}, &kOneScreen, kDesignedCorner},
    {"far left", {-30000, 142}, &kOneScreen, kDesignedCorner},
    {"far above", {207, -30000}, &kOneScreen, kDesignedCorner},
    {"partly off the left edge", {-5, 142}, &kOneScreen, ScreenPoint{-5, 142}},
    {"partly off the top edge", {207, -100}, &kOneScreen, ScreenPoint{207, -100}},
    {"one column on the screen at the right", {1023, 100}, &kOneScreen, ScreenPoint{1023, 100}},
    {"just off the right edge", {1024, 100}, &kOneScreen, kDesignedCorner},
    {"one column on the screen at the left", {-319, 100}, &kOneScreen, ScreenPoint{-319, 100}},
    {"just off the left edge", {-320, 100}, &kOneScreen, kDesignedCorner},
    {"one row on the screen at the bottom", {100, 767}, &kOneScreen, ScreenPoint{100, 767}},
    {"just off the bottom edge", {100, 768}, &kOneScreen, kDesignedCorner},
    {"just off the top edge", {100, -240}, &kOneScreen, kDesignedCorner},
    {"left off the screen, top never saved", {30000, std::nullopt}, &kOneScreen, kDesignedCorner},
    {"top off the screen, left never saved", {std::nullopt, 30000}, &kOneScreen, kDesignedCorner},
    {"left on the screen, top never saved", {-5, std::nullopt}, &kOneScreen, ScreenPoint{-5, 142}},
    {"top on the screen, left never saved", {std::nullopt, 300}, &kOneScreen, ScreenPoint{207, 300}},
    {"on the monitor on the left", {-900, 500}, &kSecondOnTheLeft, ScreenPoint{-900, 500}},
    {"below the main monitor, on the taller one", {-100, 900}, &kSecondOnTheLeft, ScreenPoint{-100, 900}},
    {"below both monitors", {-900, 1024}, &kSecondOnTheLeft, kDesignedCorner},
    {"left of the monitor on the left", {-1600, 100}, &kSecondOnTheLeft, kDesignedCorner},
    {"in the gap between monitors", {1500, 100}, &kGapBetween, kDesignedCorner},
    {"on the far monitor", {2100, 100}, &kGapBetween, ScreenPoint{2100, 100}},
    {"the largest values", {kMost, kMost}, &kOneScreen, kDesignedCorner},
    {"the least values", {kLeast, kLeast}, &kOneScreen, kDesignedCorner},
    {"no screen known", {30000, 142}, &kNoScreenKnown, ScreenPoint{30000, 142}},
};

TEST(StartFormTest, SavedPositionUnlessTheWindowMeetsNoScreen) {
  for (const StartCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new model and host for each row, so that one start cannot affect the next.
    calc::Calculator model('.');
    MemoryHost host;
    host.saved = c.saved;
    EXPECT_EQ(calc::StartForm(model, host, kDesigned, *c.screens), c.expected);
  }
}

}  // namespace
