// SPDX-License-Identifier: MIT
// The executable's own path and the settings file beside it (same name,
// extension ".ini"): the place for a program in a folder of the user's own.
// A system-wide install keeps it per user instead; settings_location.h
// chooses between the two.
#pragma once

#include <string>
#include <string_view>

namespace settings {

// The running executable's full path, or the empty text when the system
// does not tell it (the settings file then falls back to ".ini" in the
// working folder).
std::string ExecutablePath();

// The executable's place from what the system reports: a running program
// whose file was removed or replaced (a package upgrade) is reported with
// " (deleted)" appended, which is taken off unless a file of that very name
// exists.
std::string ExecutablePlace(std::string reported);

// The characters that separate folders in this system's paths: "/", and on
// Windows also "\" and the drive colon.
std::string_view FolderSeparators();

// Whether this system takes folder and file names that differ only in
// letter case for the same (Windows does).
bool FolderNamesIgnoreCase();

// `executablePath` with the last extension of its file name replaced by
// ".ini", or ".ini" appended when the file name has none. The file name
// follows the last folder separator, so a "." in a folder name is never
// taken for the extension.
std::string SettingsPath(std::string_view executablePath);

}  // namespace settings
