// SPDX-License-Identifier: MIT
// What the user is shown of a failure, the same on every platform: the
// fault box's text for a failure that left a handler, and the application
// error box's caption and text for one that escaped every guard.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "arith/failure_text.h"

namespace calc {

// The message with its full stop (arith/failure_text.h).
using arith::FaultText;

// The failure's message: arith::Exception::Message(), what() of any other
// std::exception, "不明な例外" for a failure of no known class.
std::string FailureMessage(std::exception_ptr failure);

// The fault box's text for `failure`; nullopt when nothing is shown (an
// arith::EAbort, or no failure at all).
std::optional<std::string> FaultBoxText(std::exception_ptr failure);

// The application error box.
inline constexpr std::string_view kApplicationErrorCaption = "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ";
// "<class>: <message>": the class as arith::Exception::ClassName() gives
// it, the C++ type name for any other std::exception, "unknown" otherwise.
std::string FatalText(std::exception_ptr failure);

}  // namespace calc
