// SPDX-License-Identifier: MIT
// The rule that places the settings file, the same on every system: only
// the facts, the folder separators and the letter case of names differ.
#include "settings/settings_location.h"

#include "settings/settings_path.h"

namespace settings {
namespace {

constexpr std::string_view kPerUserFolder = "tavoline32";
constexpr std::string_view kPerUserName = "tavoline32.ini";

char Folded(char c, bool ignoreCase) {
  return ignoreCase && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsSeparator(char c) { return FolderSeparators().find(c) != std::string_view::npos; }

// Two characters of a path that name the same: equal but for letter case
// where the system ignores it, or both separators between folders.
bool SameInPath(char a, char b, bool ignoreCase) {
  if (Folded(a, ignoreCase) == Folded(b, ignoreCase)) return true;
  return a != ':' && b != ':' && IsSeparator(a) && IsSeparator(b);
}

// Whether `path` lies inside `top` (at any depth). A `top` that is a bare
// root ("/", "C:\") would take in every program, and counts for none.
bool IsInside(std::string_view path, std::string_view top) {
  while (!top.empty() && top.back() != ':' && IsSeparator(top.back())) top.remove_suffix(1);
  if (top.empty() || top.back() == ':') return false;
  if (path.size() <= top.size() || !IsSeparator(path[top.size()])) return false;
  const bool ignoreCase = FolderNamesIgnoreCase();
  for (std::size_t i = 0; i < top.size(); ++i) {
    if (!SameInPath(path[i], top[i], ignoreCase)) return false;
  }
  return true;
}

bool InSystemFolder(const SettingsPlaceFacts& facts) {
  for (const std::string& top : facts.systemFolders) {
    if (IsInside(facts.executablePath, top)) return true;
  }
  return false;
}

}  // namespace

bool FolderRightsDecide(const SettingsPlaceFacts& facts) {
  return !facts.executablePath.empty() && facts.folderOfOtherUser && !facts.installedByPackage &&
         !InSystemFolder(facts);
}

bool IsSystemInstall(const SettingsPlaceFacts& facts) {
  if (facts.executablePath.empty()) return false;
  if (facts.installedByPackage || InSystemFolder(facts)) return true;
  return FolderRightsDecide(facts) && !facts.folderWritable;
}

std::string ChooseSettingsPath(const SettingsPlaceFacts& facts) {
  if (facts.configHome.empty() || !IsSystemInstall(facts)) return SettingsPath(facts.executablePath);
  std::string path = facts.configHome;
  const char separator = FolderSeparators().front();
  if (!IsSeparator(path.back())) path += separator;
  path += kPerUserFolder;
  path += separator;
  path += kPerUserName;
  return path;
}

std::string SettingsFilePath(std::string_view executablePath) {
  return ChooseSettingsPath(SettingsPlaceFactsFor(executablePath));
}

std::string SettingsFilePathForSave(std::string_view executablePath) {
  const SettingsPlaceFacts facts = SettingsPlaceFactsFor(executablePath);
  const std::string path = ChooseSettingsPath(facts);
  if (path != SettingsPath(facts.executablePath)) {
    MakeSettingsFolders(path.substr(0, path.find_last_of(FolderSeparators())));
  }
  return path;
}

}  // namespace settings
