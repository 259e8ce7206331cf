// SPDX-License-Identifier: MIT
// The facts of the settings file's place on Windows, as the system names
// them: the Program Files folders (both of a 64-bit system, whichever
// program asks), the roaming application data folder, and whether this user
// may create files in the executable's folder. A folder is the user's own
// when it lies in the user's profile; elsewhere (another drive, a share)
// only the rights decide, so a copy on a USB stick keeps its file beside it.
// The folder the installer put the program in counts as installed wherever
// it lies: the installer records it in the registry.
#include "settings/settings_location.h"

#include <windows.h>
#include <shlobj.h>
#include <knownfolders.h>

#include <string>
#include <vector>

#include "platform/wide_text.h"

namespace settings {
namespace {

std::wstring KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::wstring result;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path)) && path != nullptr) result = path;
  CoTaskMemFree(path);
  return result;
}

std::wstring EnvironmentValue(const wchar_t* name) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n = GetEnvironmentVariableW(name, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    if (n < buffer.size()) return std::wstring(buffer.data(), n);
    buffer.resize(n);
  }
}

// The long form of a path (a program started by its 8.3 name is reported
// so, as in C:\PROGRA~1); the path itself when the system cannot tell.
std::wstring LongForm(const std::wstring& path) {
  if (path.empty()) return path;
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n = GetLongPathNameW(path.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return path;
    if (n < buffer.size()) return std::wstring(buffer.data(), n);
    buffer.resize(n);
  }
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/:");
  if (separator == std::wstring::npos) return L".";
  // The root of a drive keeps its separator: "C:\".
  if (separator == 0 || path[separator - 1] == L':') return path.substr(0, separator + 1);
  return path.substr(0, separator);
}

// Whether `path` lies inside `top`, by the system's rules for letter case.
bool IsInsideFolder(const std::wstring& path, std::wstring top) {
  while (!top.empty() && (top.back() == L'\\' || top.back() == L'/')) top.pop_back();
  if (top.empty() || path.size() <= top.size() || (path[top.size()] != L'\\' && path[top.size()] != L'/'))
    return false;
  return CompareStringOrdinal(path.c_str(), static_cast<int>(top.size()), top.c_str(),
                              static_cast<int>(top.size()), TRUE) == CSTR_EQUAL;
}

// The folder that the installer records for the installed copy
// (packaging/windows/tavoline32.wxs: HKLM\Software\Tavoline32, InstallDir,
// in the registry view of the package's architecture), for either package:
// only one is installed at a time. Empty when none is installed.
std::vector<std::wstring> InstalledFolders() {
  std::vector<std::wstring> folders;
  for (const REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Tavoline32", 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS)
      continue;
    wchar_t value[MAX_PATH * 2] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(key, nullptr, L"InstallDir", RRF_RT_REG_SZ, nullptr, value, &size) == ERROR_SUCCESS &&
        value[0] != L'\0')
      folders.push_back(value);
    RegCloseKey(key);
  }
  return folders;
}

// Whether two folders are the same by the system's rules for letter case
// and by their long names, whatever separator ends either.
bool SameFolder(std::wstring a, std::wstring b) {
  a = LongForm(a);
  b = LongForm(b);
  for (std::wstring* folder : {&a, &b}) {
    while (folder->size() > 1 && (folder->back() == L'\\' || folder->back() == L'/') &&
           (*folder)[folder->size() - 2] != L':')
      folder->pop_back();
  }
  return a.size() == b.size() && CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                                      static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// Access lists decide what a user may write, and the read-only attribute
// of a folder means nothing to the system: only a new file shows it. The
// probe file goes when its handle is closed. (GetTempFileNameW would do,
// but Wine's reports success where the file could not be made.)
bool CanCreateFileIn(const std::wstring& folder) {
  const std::wstring stem = folder + (folder.ends_with(L'\\') ? L"" : L"\\") + L".tavoline32-probe-" +
                            std::to_wstring(GetCurrentProcessId()) + L"-";
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::wstring probe = stem + std::to_wstring(attempt);
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                                    nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
      return true;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  return false;
}

}  // namespace

SettingsPlaceFacts SettingsPlaceFactsFor(std::string_view executablePath) {
  SettingsPlaceFacts facts;
  const std::wstring executable = LongForm(win32::Widen(executablePath));
  facts.executablePath = win32::Narrow(executable);

  std::wstring appData = KnownFolder(FOLDERID_RoamingAppData);
  if (appData.empty()) appData = EnvironmentValue(L"APPDATA");
  facts.configHome = win32::Narrow(appData);

  // A 32-bit program on a 64-bit system is told the x86 folder for both
  // known folders; the environment names the 64-bit one.
  for (const std::wstring& folder : {KnownFolder(FOLDERID_ProgramFiles), KnownFolder(FOLDERID_ProgramFilesX86),
                                     EnvironmentValue(L"ProgramW6432")}) {
    if (!folder.empty()) facts.systemFolders.push_back(win32::Narrow(LongForm(folder)));
  }

  const std::wstring folder = FolderOf(executable);
  const std::wstring profile = LongForm(KnownFolder(FOLDERID_Profile));
  facts.folderOfOtherUser = profile.empty() || !IsInsideFolder(executable, profile);
  for (const std::wstring& installed : InstalledFolders()) {
    if (SameFolder(folder, installed)) facts.installedByPackage = true;
  }
  // The probe file is a write: none under Program Files, where a standard
  // user meets a denied create and an administrator really writes.
  if (FolderRightsDecide(facts)) facts.folderWritable = CanCreateFileIn(folder);
  return facts;
}

void MakeSettingsFolders(const std::string& folder) {
  const std::wstring wide = win32::Widen(folder);
  // Each folder on the way, after the drive or the share's name.
  for (std::size_t at = wide.find_first_of(L"\\/", 1);; at = wide.find_first_of(L"\\/", at + 1)) {
    const std::wstring prefix = wide.substr(0, at);
    if (!prefix.empty() && prefix.back() != L':' && prefix.back() != L'\\') CreateDirectoryW(prefix.c_str(), nullptr);
    if (at == std::wstring::npos) return;
  }
}

}  // namespace settings
