// SPDX-License-Identifier: MIT
// rollcalc's named form: a compute by option names with units, a table over
// a range, the batch with a format, and the list of materials.
#pragma once

#include <span>
#include <string_view>

namespace rollcalc {

// For arguments that IsNamedForm accepts; returns the exit status.
int RunNamedCommand(std::span<const std::string_view> args, char localeMark);

}  // namespace rollcalc
