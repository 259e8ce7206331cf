// SPDX-License-Identifier: MIT
#include "shell/platform_choice.h"

#include <cstdlib>
#include <cstring>

namespace shell {
namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

bool ShouldRunOnXcb(const DisplayEnvironment& env) {
  // Either sign of Wayland is enough. With WAYLAND_DISPLAY=wayland-0, DISPLAY=:0 and no
  // QT_QPA_PLATFORM the result is true; without DISPLAY it is false.
  const bool wayland = IsSet(env.waylandDisplay) ||
                       (env.sessionType != nullptr && std::strcmp(env.sessionType, "wayland") == 0);
  return !IsSet(env.qtPlatform) && wayland && IsSet(env.display);
}

void ChooseQtPlatform() {
  const DisplayEnvironment env{std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                               std::getenv("XDG_SESSION_TYPE"), std::getenv("DISPLAY")};
  // The overwrite flag matters when the variable is set but empty: IsSet counts that as unset, and
  // with 0 the empty value would stay.
  if (ShouldRunOnXcb(env)) setenv("QT_QPA_PLATFORM", "xcb", 1);
}

}  // namespace shell
