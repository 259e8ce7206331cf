// SPDX-License-Identifier: MIT
#include "settings/settings_location.h"

#include "settings/settings_path.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace settings {
namespace {

constexpr std::string_view kPerUserFile = "/tavoline32/tavoline32.ini";

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// The executable's folder; "/" for a program in the root folder.
std::string FolderOf(std::string_view executablePath) {
  const std::size_t slash = executablePath.rfind('/');
  if (slash == std::string_view::npos) return ".";
  return slash == 0 ? std::string("/") : std::string(executablePath.substr(0, slash));
}

bool IsUnder(std::string_view folder, std::string_view top) {
  return folder == top || (folder.starts_with(top) && folder.size() > top.size() &&
                           folder[top.size()] == '/');
}

// The home folder from the user database, for a process without $HOME.
std::string HomeFromUserDatabase() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
    return {};
  return IsAbsolute(found->pw_dir) ? found->pw_dir : std::string();
}

// Creates each missing folder on the way to `folder`.
void MakeFolders(const std::string& folder) {
  for (std::size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
    const std::string prefix = folder.substr(0, at);
    if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return;
    if (at == std::string::npos) return;
  }
}

}  // namespace

std::string ConfigHomeFrom(const char* xdgConfigHome, const char* home) {
  if (IsAbsolute(xdgConfigHome)) return xdgConfigHome;
  if (IsAbsolute(home)) return std::string(home) + "/.config";
  return {};
}

bool IsSystemInstall(const SettingsPlaceFacts& facts) {
  if (facts.executablePath.empty()) return false;
  const std::string folder = FolderOf(facts.executablePath);
  if (IsUnder(folder, "/usr") || IsUnder(folder, "/opt")) return true;
  return facts.folderOfOtherUser && !facts.folderWritable;
}

std::string ChooseSettingsPath(const SettingsPlaceFacts& facts) {
  if (!facts.configHome.empty() && IsSystemInstall(facts)) {
    return facts.configHome + std::string(kPerUserFile);
  }
  return SettingsPath(facts.executablePath);
}

SettingsPlaceFacts SettingsPlaceFactsFor(std::string_view executablePath) {
  SettingsPlaceFacts facts;
  facts.executablePath = executablePath;
  const char* home = std::getenv("HOME");
  facts.configHome = ConfigHomeFrom(std::getenv("XDG_CONFIG_HOME"), home);
  if (facts.configHome.empty()) {
    const std::string fromDatabase = HomeFromUserDatabase();
    facts.configHome = ConfigHomeFrom(nullptr, fromDatabase.c_str());
  }
  const std::string folder = FolderOf(executablePath);
  struct stat info{};
  if (stat(folder.c_str(), &info) == 0) facts.folderOfOtherUser = info.st_uid != geteuid();
  facts.folderWritable = faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
  return facts;
}

std::string SettingsFilePath(std::string_view executablePath) {
  return ChooseSettingsPath(SettingsPlaceFactsFor(executablePath));
}

std::string SettingsFilePathForSave(std::string_view executablePath) {
  const SettingsPlaceFacts facts = SettingsPlaceFactsFor(executablePath);
  std::string path = ChooseSettingsPath(facts);
  if (path != SettingsPath(facts.executablePath)) MakeFolders(path.substr(0, path.rfind('/')));
  return path;
}

}  // namespace settings
