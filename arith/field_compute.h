// SPDX-License-Identifier: MIT
// One compute action without a window: three field texts in, the target
// field's new text out. Shared by the calculator window and rollcalc.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace arith {

// The texts are the three other fields in ascending field order. Returns the
// result text, or nullopt when a text is no number (the later texts are then
// not read) or the solve is Impossible. Arithmetic faults propagate.
// Both ways the texts have the decimal mark `mark`.
std::optional<std::string> ComputeFieldText(
    int target, const std::array<std::string_view, 3>& texts, char mark);

}  // namespace arith
