// SPDX-License-Identifier: MIT
// The facts of the settings file's place on Linux: the configuration folder
// from the environment or the user database, and the owner and rights of
// the executable's folder; /usr and /opt hold the installed programs.
#include "settings/settings_location.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace settings {
namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// The executable's folder; "/" for a program in the root folder.
std::string FolderOf(std::string_view executablePath) {
  const std::size_t slash = executablePath.rfind('/');
  if (slash == std::string_view::npos) return ".";
  return slash == 0 ? std::string("/") : std::string(executablePath.substr(0, slash));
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

}  // namespace

std::string ConfigHomeFrom(const char* xdgConfigHome, const char* home) {
  if (IsAbsolute(xdgConfigHome)) return xdgConfigHome;
  if (IsAbsolute(home)) return std::string(home) + "/.config";
  return {};
}

SettingsPlaceFacts SettingsPlaceFactsFor(std::string_view executablePath) {
  SettingsPlaceFacts facts;
  facts.executablePath = executablePath;
  facts.systemFolders = {"/usr", "/opt"};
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

void MakeSettingsFolders(const std::string& folder) {
  for (std::size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
    const std::string prefix = folder.substr(0, at);
    if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return;
    if (at == std::string::npos) return;
  }
}

}  // namespace settings
