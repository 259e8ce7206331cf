// SPDX-License-Identifier: MIT
#include "shell/session_bus_choice.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace shell {
namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

bool Executable(const std::string& file) { return access(file.c_str(), X_OK) == 0; }

// libdbus runs dbus-launch from its install folder first, then by PATH.
constexpr const char* kAutolauncherInstalled = "/usr/bin/dbus-launch";

}  // namespace

bool SessionBusUnreachable(const SessionBusEnvironment& env) {
  // All three ways must be missing; a single one is enough to leave libdbus to its own search.
  return !IsSet(env.address) && !env.userBusSocket && !env.autolauncher;
}

bool FoundOnPath(const char* name, const char* path) {
  if (!IsSet(path)) return false;
  std::string_view rest(path);
  while (true) {
    const std::size_t colon = rest.find(':');
    // With no colon left, substr takes the whole rest, so the last folder is tested before the
    // loop gives up. "/usr/bin::/opt" tests /usr/bin, the current folder and /opt in turn.
    const std::string_view folder = rest.substr(0, colon);
    // An empty entry is the current folder, as for execvp.
    const std::string dir = folder.empty() ? std::string(".") : std::string(folder);
    if (Executable(dir + '/' + name)) return true;
    if (colon == std::string_view::npos) return false;
    rest.remove_prefix(colon + 1);
  }
}

void ChooseSessionBus() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // IsSet comes first in the socket test because a std::string must not be built from a null
  // pointer. PATH is searched only when the installed launcher cannot be run.
  const SessionBusEnvironment env{
      std::getenv("DBUS_SESSION_BUS_ADDRESS"),
      IsSet(runtime) && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0,
      Executable(kAutolauncherInstalled) || FoundOnPath("dbus-launch", std::getenv("PATH"))};
  // An address that is set but empty counts as unset, so the call has to overwrite it.
  if (SessionBusUnreachable(env)) setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 1);
}

}  // namespace shell
