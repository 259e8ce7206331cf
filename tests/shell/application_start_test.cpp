// SPDX-License-Identifier: MIT
#include "shell/application_start.h"

#include <gtest/gtest.h>

namespace {

// Checks the one-line text for a start without a window, comparing it whole for each pair of
// display and platform.
struct NoWindowCase {
  const char* display;
  const char* platform;
  const char* cause;
};

TEST(NoWindowSystemText, NamesWhatFailedAndWhatToDo) {
  // A null display and an empty one read alike, and a missing display is named before the
  // platform, as the "xcb" row shows.
  const NoWindowCase cases[] = {
      {nullptr, nullptr, "no X display is set"},
      {"", "xcb", "no X display is set"},
      {":7", nullptr, "the X display \":7\" cannot be reached"},
      {":0", "wayland", "the window system \"wayland\" (QT_QPA_PLATFORM) cannot be started"},
  };
  for (const NoWindowCase& c : cases) {
    const std::string text = shell::NoWindowSystemText(c.display, c.platform);
    EXPECT_EQ(text, std::string("tavoline32: no window can be opened: ") + c.cause +
                        "; set DISPLAY to a running X server, or start a Wayland session with "
                        "XWayland");
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
  }
}

}  // namespace
