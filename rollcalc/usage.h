// SPDX-License-Identifier: MIT
// The usage texts of rollcalc.
#pragma once

#include <string_view>

namespace rollcalc {

// The one line shown after wrong usage.
extern const std::string_view kShortUsage;
// The full text of --help; its synopsis names the options of kNamedOptions.
std::string_view Help();
// The one line of --version.
extern const std::string_view kVersion;

}  // namespace rollcalc
