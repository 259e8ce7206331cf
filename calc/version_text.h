// SPDX-License-Identifier: MIT
// The texts that every calculator window shows the same way.
#pragma once

#include "version.h"

#include <string_view>

namespace calc {

// The window's caption.
inline constexpr std::string_view kFormCaption = "Tavoline32 " TAVOLINE_VERSION;
// The version box's text: three lines separated by a line feed.
inline constexpr std::string_view kVersionText =
    "Tavoline 32bit version\nVer." TAVOLINE_VERSION "\nwritten by Narvo";

}  // namespace calc
