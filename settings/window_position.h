// SPDX-License-Identifier: MIT
// The window's position in the settings file of the program at an
// executable path: section "form", keys "left" and "top", in screen pixels
// of the window's outer top-left corner. Every window program keeps it so.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace settings {

inline constexpr std::string_view kPositionSection = "form";
inline constexpr std::string_view kLeftKey = "left";
inline constexpr std::string_view kTopKey = "top";

// A coordinate that was never saved (or is no integer) is absent.
struct StoredPosition {
  std::optional<std::int32_t> left;
  std::optional<std::int32_t> top;
};

// Never throws: an unreadable file counts as nothing saved.
StoredPosition ReadWindowPosition(std::string_view executablePath);
// Both keys with one replacement of the file. Throws settings::WriteError
// ("<path> に書き込めません") when the file cannot be written.
void WriteWindowPosition(std::string_view executablePath, std::int32_t left, std::int32_t top);

}  // namespace settings
