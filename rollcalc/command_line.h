// SPDX-License-Identifier: MIT
// What rollcalc does with its arguments.
#pragma once

#include <span>
#include <string_view>

namespace rollcalc {

// The arguments after the program name, and the decimal mark of the user's
// locale; returns the exit status.
int RunCommandLine(std::span<const std::string_view> args, char mark);

}  // namespace rollcalc
