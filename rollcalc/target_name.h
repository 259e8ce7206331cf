// SPDX-License-Identifier: MIT
// The target quantity as rollcalc takes it: its number or its short name.
#pragma once

#include <optional>
#include <string_view>

namespace rollcalc {

// 1..4, or roll / core / thickness / length; nullopt for anything else.
std::optional<int> ParseTarget(std::string_view text);

}  // namespace rollcalc
