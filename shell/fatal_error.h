// SPDX-License-Identifier: MIT
// The last resort: a failure that escaped every guard ends the program
// after the application error box has named it.
#pragma once

#include <exception>
#include <string>

namespace shell {

// "<class>: <message>", the class as arith::Exception::ClassName() gives it
// (the C++ type name for other exceptions).
std::string FatalText(std::exception_ptr failure);

// Shows FatalText in a message box with the stop icon and the caption
// "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ". Needs a QApplication. Never throws.
void ShowFatalError(std::exception_ptr failure) noexcept;

}  // namespace shell
