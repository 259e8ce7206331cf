// SPDX-License-Identifier: MIT
// Where the settings file lies: beside the executable for a copy of the
// user's own, in the user's own settings folder for an installed program
// (a system-wide one, or one the installer put in a folder of its choice).
// One rule for every system, over facts that each system gathers its way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace settings {

// What decides the place, as the system reports it for one executable.
struct SettingsPlaceFacts {
  std::string executablePath;
  // The user's own settings folder: the configuration folder
  // (ConfigHomeFrom) on Linux, the roaming application data folder
  // (%APPDATA%) on Windows; empty when none is known.
  std::string configHome;
  bool folderOfOtherUser = false;  // the executable's folder is not the user's own
  // This user may create files in that folder. Windows tests it by making a
  // file there, so only where FolderRightsDecide: elsewhere it stays false.
  bool folderWritable = false;
  // The folders of programs installed for the whole system: /usr and /opt
  // on Linux, the Program Files folders on Windows.
  std::vector<std::string> systemFolders;
  // The executable's folder is the one the installer put the program in
  // (Windows: the folder it records in the registry), wherever that lies;
  // a copy of the same program elsewhere is not. Linux's packages install
  // under the system folders, so it stays false there.
  bool installedByPackage = false;
};

// $XDG_CONFIG_HOME when it is an absolute path, else `home` + "/.config";
// empty when `home` is no absolute path either. Either may be null. (Linux)
std::string ConfigHomeFrom(const char* xdgConfigHome, const char* home);

// An installed program: the installer put it where it lies, or the
// executable lies under one of the system folders, or in a folder of
// another user that this user cannot write.
bool IsSystemInstall(const SettingsPlaceFacts& facts);

// Whether the rights on the executable's folder decide IsSystemInstall: a
// folder of another user outside the system folders that no installer
// chose. In the installer's folder or under a system folder the place is
// chosen already, and the user's own folder keeps the file
// beside it whatever its rights; every fact but folderWritable counts.
bool FolderRightsDecide(const SettingsPlaceFacts& facts);

// The settings file for `facts`: <configHome>/tavoline32/tavoline32.ini
// (with the system's folder separator) for an installed program when a
// settings folder is known, otherwise SettingsPath(executablePath) beside
// the executable.
std::string ChooseSettingsPath(const SettingsPlaceFacts& facts);

// The facts for `executablePath`, read from the system: the environment,
// the user's folders and the executable's folder.
SettingsPlaceFacts SettingsPlaceFactsFor(std::string_view executablePath);

// Creates each missing folder on the way to `folder`, private to the user
// where the system lets a new folder be made so. Failures are left to the
// write that follows to report.
void MakeSettingsFolders(const std::string& folder);

// The settings file of the program at `executablePath`, for reading.
std::string SettingsFilePath(std::string_view executablePath);
// The same path for a save: a missing per-user folder is created first.
std::string SettingsFilePathForSave(std::string_view executablePath);

}  // namespace settings
