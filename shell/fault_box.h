// SPDX-License-Identifier: MIT
// The fault box: the one place where a failure that left an event handler
// is shown to the user. The program goes on afterwards.
#pragma once

#include <exception>

class QMessageBox;

namespace shell {

// Takes the stock icons off the box's buttons. Styles and desktop themes
// that want icons on dialog buttons (the generic X11 theme does) put them on
// when a standard button is made, and never again, so this runs once after
// the box is built.
void UsePlainButtons(QMessageBox& box);

// Releases a held mouse grab, then shows calc::FaultBoxText of the failure
// (nothing for an arith::EAbort) with the stop icon, one "OK" button and
// the program's title, application modal. Never throws.
void ReportFault(std::exception_ptr failure) noexcept;

}  // namespace shell
