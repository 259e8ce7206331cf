// SPDX-License-Identifier: MIT
// Where the settings file lies: beside the executable for a copy of the
// user's own, in the user's configuration folder for a system-wide install.
#pragma once

#include <string>
#include <string_view>

namespace settings {

// What decides the place, as the system reports it for one executable.
struct SettingsPlaceFacts {
  std::string executablePath;
  // The user's configuration folder (ConfigHomeFrom), or empty when no
  // home folder is known.
  std::string configHome;
  bool folderOfOtherUser = false;  // the executable's folder belongs to another user
  bool folderWritable = false;     // this user may create files in that folder
};

// $XDG_CONFIG_HOME when it is an absolute path, else `home` + "/.config";
// empty when `home` is no absolute path either. Either may be null.
std::string ConfigHomeFrom(const char* xdgConfigHome, const char* home);

// A system-wide install: the executable's folder lies under /usr or /opt,
// or belongs to another user and this user cannot write it.
bool IsSystemInstall(const SettingsPlaceFacts& facts);

// The settings file for `facts`: <configHome>/tavoline32/tavoline32.ini for
// a system-wide install (when a configuration folder is known), otherwise
// SettingsPath(executablePath) beside the executable.
std::string ChooseSettingsPath(const SettingsPlaceFacts& facts);

// The facts for `executablePath`, read from the environment, the user
// database and the executable's folder.
SettingsPlaceFacts SettingsPlaceFactsFor(std::string_view executablePath);

// The settings file of the program at `executablePath`, for reading.
std::string SettingsFilePath(std::string_view executablePath);
// The same path for a save: a missing per-user folder is created first
// (mode 0700). A folder that cannot be made is left to the write to report.
std::string SettingsFilePathForSave(std::string_view executablePath);

}  // namespace settings
