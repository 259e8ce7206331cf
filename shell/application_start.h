// SPDX-License-Identifier: MIT
// The application object of the window program. Qt is given the program's
// name only: the program reads no command line, so Qt's own options
// (-reverse, -qwindowgeometry, -qwindowtitle, ...) in argv have no effect.
// The environment (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...) still counts.
#pragma once

#include <QApplication>

#include <memory>
#include <string>

namespace shell {

// The one line printed when no window system can be reached.
std::string NoWindowSystemText(const char* display, const char* platform);

// Creates the QApplication and derives the application title. When the
// window system cannot be reached (no DISPLAY, a server that is gone),
// prints NoWindowSystemText on standard error and ends the process with
// exit code 1 instead of Qt's abort. Qt's messages while it starts are
// held back and shown only when the start succeeds.
std::unique_ptr<QApplication> CreateApplication(const char* programName);

}  // namespace shell
