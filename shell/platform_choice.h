// SPDX-License-Identifier: MIT
// Which Qt platform the program runs on. A Wayland session lets no program
// place its own windows or read their positions, which the position memory
// needs, so the program prefers the X11 (xcb) platform there when an X
// server is at hand (Xwayland) and the user has not chosen a platform.
#pragma once

namespace shell {

// The environment variables the choice depends on; nullptr for unset.
struct DisplayEnvironment {
  const char* qtPlatform;      // QT_QPA_PLATFORM
  const char* waylandDisplay;  // WAYLAND_DISPLAY
  const char* sessionType;     // XDG_SESSION_TYPE
  const char* display;         // DISPLAY
};

bool ShouldRunOnXcb(const DisplayEnvironment& env);

// Sets QT_QPA_PLATFORM=xcb when ShouldRunOnXcb holds for the process's
// environment. Runs before the QApplication is made.
void ChooseQtPlatform();

}  // namespace shell
