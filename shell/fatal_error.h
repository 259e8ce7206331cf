// SPDX-License-Identifier: MIT
// The last resort: a failure that escaped every guard ends the program
// after the application error box has named it.
#pragma once

#include <exception>

namespace shell {

// Shows calc::FatalText in a message box with the stop icon and the caption
// calc::kApplicationErrorCaption. Needs a QApplication. Never throws.
void ShowFatalError(std::exception_ptr failure) noexcept;

}  // namespace shell
