// SPDX-License-Identifier: MIT
// How a settings value text becomes a 32-bit integer.
#pragma once

#include <cstdint>
#include <string_view>

namespace settings {

// A leading "0x"/"0X" (in a text longer than two characters) counts as "$";
// leading spaces are skipped; then the rest must be exactly "$" and 1 to 8
// significant hexadecimal digits (a 32-bit two's-complement pattern), or an
// optional sign and decimal digits of magnitude at most 2147483647.
// Anything else yields `fallback`.
std::int32_t ParseIniInteger(std::string_view text, std::int32_t fallback);

}  // namespace settings
