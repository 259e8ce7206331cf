// SPDX-License-Identifier: MIT
// Whether the program may skip looking for a D-Bus session bus. Qt's
// accessibility bridge asks for the session bus while the window is built;
// when no address is known, libdbus forks and tries to run dbus-launch, and
// when dbus-launch is not installed that attempt can only fail, after a
// fork and an exec along the whole PATH. In exactly that case the program
// names an address that fails at once instead. Accessibility is untouched:
// without a session bus the bridge cannot find the accessibility bus anyway,
// and an AT_SPI_BUS_ADDRESS of the user's is read before the session bus.
#pragma once

namespace shell {

// What libdbus would try, in its order, to reach the session bus.
struct SessionBusEnvironment {
  const char* address;   // DBUS_SESSION_BUS_ADDRESS; nullptr for unset
  bool userBusSocket;    // $XDG_RUNTIME_DIR/bus exists
  bool autolauncher;     // dbus-launch can be run (its install place or PATH)
};

// The address given for an unreachable session bus: no transport has this
// name, so libdbus refuses it at once.
inline constexpr const char* kNoSessionBus = "disabled:";

bool SessionBusUnreachable(const SessionBusEnvironment& env);

// True when an executable file `name` lies in one of the folders of the
// colon-separated `path` (nullptr or "" for none).
bool FoundOnPath(const char* name, const char* path);

// Sets DBUS_SESSION_BUS_ADDRESS to kNoSessionBus when SessionBusUnreachable
// holds for the process's environment. Runs before the QApplication is made.
void ChooseSessionBus();

}  // namespace shell
