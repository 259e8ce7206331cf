// The usage texts of rollcalc.
#pragma once

#include <string_view>

namespace rollcalc {

// The one line shown after wrong usage.
extern const std::string_view kShortUsage;
// The full text of --help.
extern const std::string_view kHelp;

}  // namespace rollcalc
