// SPDX-License-Identifier: MIT
#include "shell/platform_choice.h"

#include <gtest/gtest.h>

namespace {

// Checks when the program should run on Qt's xcb platform: each row's environment goes to
// shell::ShouldRunOnXcb, and a wrong answer is reported with the row's reason.
struct PlatformCase {
  shell::DisplayEnvironment env;
  bool xcb;
  const char* why;
};

// The strings are set by position: platform choice, Wayland display, session type, X display. An
// empty string counts as unset, so a row with "" as its X display expects the same answer as one
// with null.
const PlatformCase kPlatformCases[] = {
    {{nullptr, "wayland-0", nullptr, ":0"}, true, "Wayland display with Xwayland"},
    {{"", "wayland-0", "wayland", ":0"}, true, "empty platform choice counts as none"},
    {{nullptr, nullptr, "wayland", ":1"}, true, "Wayland session type alone"},
    {{"wayland", "wayland-0", "wayland", ":0"}, false, "the user chose a platform"},
    {{"offscreen", nullptr, nullptr, ":0"}, false, "the user chose a platform"},
    {{nullptr, "wayland-0", "wayland", nullptr}, false, "no X server"},
    {{nullptr, "wayland-0", nullptr, ""}, false, "empty DISPLAY"},
    {{nullptr, nullptr, "x11", ":0"}, false, "an X11 session"},
    {{nullptr, "", "tty", ":0"}, false, "empty WAYLAND_DISPLAY, other session"},
    {{nullptr, nullptr, nullptr, nullptr}, false, "nothing set"},
};

TEST(ShouldRunOnXcb, PrefersXcbOnlyInWaylandWithAnXServerAndNoChoice) {
  for (const PlatformCase& c : kPlatformCases) {
    EXPECT_EQ(shell::ShouldRunOnXcb(c.env), c.xcb) << c.why;
  }
}

}  // namespace
