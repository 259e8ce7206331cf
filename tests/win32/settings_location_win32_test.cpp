// SPDX-License-Identifier: MIT
// Where the settings file lies on Windows: the rule by a table of Windows
// paths, and the facts as the system (here Wine) reports them for a program
// under Program Files, one of the user's own and one elsewhere.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "settings/settings_location.h"
#include "settings/settings_path.h"
#include "platform/wide_text.h"

namespace {

namespace fs = std::filesystem;
using settings::SettingsPlaceFacts;

struct PlaceCase {
  const char* name;
  const char* executable;
  const char* appData;
  bool otherUser;
  bool writable;
  const char* settings;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class SettingsPlaceWin32Test : public testing::TestWithParam<PlaceCase> {};

TEST_P(SettingsPlaceWin32Test, ChoosesPerUserFileForAnInstalledProgram) {
  const PlaceCase& c = GetParam();
  const SettingsPlaceFacts facts{c.executable, c.appData, c.otherUser, c.writable,
                                 {"C:\\Program Files", "C:\\Program Files (x86)\\", "C:\\"}};
  EXPECT_EQ(settings::ChooseSettingsPath(facts), c.settings);
}

// Where the rule does not ask for the folder's rights, the other answer
// gives the same place: the facts make no probe file there.
TEST_P(SettingsPlaceWin32Test, RightsMatterOnlyWhereTheyDecide) {
  const PlaceCase& c = GetParam();
  const SettingsPlaceFacts facts{c.executable, c.appData, c.otherUser, !c.writable,
                                 {"C:\\Program Files", "C:\\Program Files (x86)\\", "C:\\"}};
  if (!settings::FolderRightsDecide(facts)) {
    EXPECT_EQ(settings::ChooseSettingsPath(facts), c.settings);
  }
}

TEST(FolderRightsWin32Test, DecideOnlyOutsideProgramFilesAndTheProfile) {
  struct Case {
    const char* executable;
    bool otherUser;
    bool decide;
  };
  for (const Case& c : {Case{"C:\\Program Files\\T\\tavoline32.exe", true, false},
                        Case{"c:\\program files (x86)\\T\\tavoline32.exe", true, false},
                        Case{"C:\\Users\\u\\Desktop\\tavoline32.exe", false, false},
                        Case{"D:\\Apps\\tavoline32.exe", true, true},
                        Case{"C:\\Program Files Extra\\tavoline32.exe", true, true},
                        Case{"\\\\server\\apps\\tavoline32.exe", true, true}, Case{"", true, false}}) {
    for (const bool writable : {false, true}) {
      const SettingsPlaceFacts facts{c.executable, "C:\\Users\\u\\AppData\\Roaming", c.otherUser, writable,
                                     {"C:\\Program Files", "C:\\Program Files (x86)"}};
      EXPECT_EQ(settings::FolderRightsDecide(facts), c.decide) << c.executable << " writable " << writable;
    }
  }
}

constexpr const char* kAppData = "C:\\Users\\u\\AppData\\Roaming";
constexpr const char* kPerUser = "C:\\Users\\u\\AppData\\Roaming\\tavoline32\\tavoline32.ini";

// The folder the installer chose keeps each user's file in the user's own
// folder wherever it lies, whatever its rights, and asks no rights of it.
TEST(InstalledByPackageWin32Test, KeepsThePerUserFileWhereverItLies) {
  struct Case {
    const char* executable;
    bool otherUser;
    const char* appData;
    const char* settings;
  };
  for (const Case& c : {Case{"D:\\Tools\\Tavoline32\\tavoline32.exe", true, kAppData, kPerUser},
                        Case{"C:\\Users\\u\\Tools\\tavoline32.exe", false, kAppData, kPerUser},
                        Case{"\\\\server\\apps\\tavoline32.exe", true, kAppData, kPerUser},
                        Case{"D:\\Tools\\Tavoline32\\tavoline32.exe", true, "", "D:\\Tools\\Tavoline32\\tavoline32.ini"}}) {
    for (const bool writable : {false, true}) {
      SettingsPlaceFacts facts{c.executable, c.appData, c.otherUser, writable, {"C:\\Program Files"}};
      facts.installedByPackage = true;
      EXPECT_EQ(settings::ChooseSettingsPath(facts), c.settings) << c.executable << " writable " << writable;
      EXPECT_FALSE(settings::FolderRightsDecide(facts)) << c.executable;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rule, SettingsPlaceWin32Test,
    testing::Values(
        // an administrator may write Program Files, and still keeps out of it
        PlaceCase{"ProgramFiles", "C:\\Program Files\\Tavoline32\\tavoline32.exe", kAppData, true, true, kPerUser},
        PlaceCase{"ProgramFilesX86", "C:\\Program Files (x86)\\Tavoline32\\tavoline32.exe", kAppData, true, false,
                  kPerUser},
        PlaceCase{"ProgramFilesItself", "C:\\Program Files\\tavoline32.exe", kAppData, true, true, kPerUser},
        PlaceCase{"OtherLetterCase", "c:\\PROGRAM FILES\\tavoline32\\tavoline32.exe", kAppData, true, true,
                  kPerUser},
        PlaceCase{"ForwardSlashes", "C:/Program Files/Tavoline32/tavoline32.exe", kAppData, true, true, kPerUser},
        PlaceCase{"RenamedCopyInstalled", "C:\\Program Files\\T\\winder.old.exe", kAppData, true, false, kPerUser},
        PlaceCase{"OnlyLooksLikeProgramFiles", "C:\\Program Files Extra\\tavoline32.exe", kAppData, true, true,
                  "C:\\Program Files Extra\\tavoline32.ini"},
        PlaceCase{"ProgramFilesOnOtherDrive", "D:\\Program Files\\T\\tavoline32.exe", kAppData, true, true,
                  "D:\\Program Files\\T\\tavoline32.ini"},
        PlaceCase{"DriveRootCountsForNone", "C:\\Tools\\tavoline32.exe", kAppData, true, true,
                  "C:\\Tools\\tavoline32.ini"},
        PlaceCase{"UsbStick", "E:\\tavoline32-3.10-win32\\tavoline32.exe", kAppData, true, true,
                  "E:\\tavoline32-3.10-win32\\tavoline32.ini"},
        PlaceCase{"Desktop", "C:\\Users\\u\\Desktop\\t\\tavoline32.exe", kAppData, false, true,
                  "C:\\Users\\u\\Desktop\\t\\tavoline32.ini"},
        PlaceCase{"LockedFolderElsewhere", "D:\\Apps\\tavoline32.exe", kAppData, true, false, kPerUser},
        PlaceCase{"ReadOnlyShare", "\\\\server\\apps\\tavoline32.exe", kAppData, true, false, kPerUser},
        // the user's own read-only folder keeps the file beside, and its fault
        PlaceCase{"OwnLockedFolder", "C:\\Users\\u\\ro\\tavoline32.exe", kAppData, false, false,
                  "C:\\Users\\u\\ro\\tavoline32.ini"},
        PlaceCase{"AppDataEndsInSeparator", "C:\\Program Files\\T\\tavoline32.exe", "C:\\Users\\u\\AppData\\Roaming\\",
                  true, true, kPerUser},
        PlaceCase{"NoAppDataKnown", "C:\\Program Files\\T\\tavoline32.exe", "", true, false,
                  "C:\\Program Files\\T\\tavoline32.ini"},
        PlaceCase{"NoExecutablePath", "", kAppData, true, false, ".ini"}),
    [](const testing::TestParamInfo<PlaceCase>& row) { return row.param.name; });

std::string Environment(const char* name) {
  std::vector<wchar_t> buffer(32768);
  const DWORD n = GetEnvironmentVariableW(win32::Widen(name).c_str(), buffer.data(), 32768);
  return n == 0 || n >= buffer.size() ? std::string() : win32::Narrow(std::wstring_view(buffer.data(), n));
}

std::string PerUserFile() { return Environment("APPDATA") + "\\tavoline32\\tavoline32.ini"; }

// The test program itself lies in the build folder: outside the profile,
// writable, so its file stays beside it.
TEST(SettingsPlaceFactsWin32Test, BuildFolderKeepsTheFileBeside) {
  const std::string exe = settings::ExecutablePath();
  const SettingsPlaceFacts facts = settings::SettingsPlaceFactsFor(exe);
  EXPECT_EQ(facts.configHome, Environment("APPDATA"));
  EXPECT_TRUE(facts.folderWritable);
  EXPECT_EQ(settings::SettingsFilePath(exe), settings::SettingsPath(exe));
}

TEST(SettingsPlaceFactsWin32Test, TemporaryFolderIsTheUsersOwn) {
  const std::string exe = (fs::temp_directory_path() / "tavoline32.exe").string();
  const SettingsPlaceFacts facts = settings::SettingsPlaceFactsFor(exe);
  EXPECT_FALSE(facts.folderOfOtherUser);
  // The user's own folder keeps the file beside it whatever its rights:
  // no probe file is made to ask them.
  EXPECT_FALSE(settings::FolderRightsDecide(facts));
  EXPECT_FALSE(facts.folderWritable);
}

// A copy of the program under each Program Files folder the system names
// (for a 32-bit program on a 64-bit system, both of them), also by its
// 8.3 name and in other letter case.
TEST(SettingsPlaceFactsWin32Test, ProgramUnderProgramFilesUsesAppData) {
  int seen = 0;
  for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
    const std::string programFiles = Environment(variable);
    if (programFiles.empty()) continue;
    ++seen;
    const fs::path folder = fs::path(win32::Widen(programFiles)) /
                            (L"Tavoline32 test " + std::to_wstring(GetCurrentProcessId()));
    fs::create_directories(folder);
    const fs::path exe = folder / L"tavoline32.exe";
    std::ofstream(exe).put('x');
    const std::string path = win32::Narrow(exe.wstring());
    EXPECT_EQ(settings::SettingsFilePath(path), PerUserFile()) << variable;
    std::string lower = path;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    EXPECT_EQ(settings::SettingsFilePath(lower), PerUserFile()) << lower;
    wchar_t shortName[MAX_PATH];
    if (const DWORD n = GetShortPathNameW(exe.c_str(), shortName, MAX_PATH); n > 0 && n < MAX_PATH) {
      EXPECT_EQ(settings::SettingsFilePath(win32::Narrow(shortName)), PerUserFile()) << win32::Narrow(shortName);
    }
    fs::remove_all(folder);
  }
  EXPECT_GT(seen, 0);
}

// The folder that the installer records in the registry, set here for a
// folder of the test's own (in the view of the test program's own
// architecture, as each package writes it) and put back afterwards.
class InstalledFolderRecord {
 public:
  explicit InstalledFolderRecord(const std::wstring& folder) {
    EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Tavoline32", 0, nullptr, 0,
                              KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, &created_),
              ERROR_SUCCESS);
    wchar_t value[MAX_PATH * 2] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(key_, nullptr, L"InstallDir", RRF_RT_REG_SZ, nullptr, value, &size) == ERROR_SUCCESS)
      saved_ = value;
    Set(folder);
  }
  ~InstalledFolderRecord() {
    if (saved_) Set(*saved_);
    else RegDeleteValueW(key_, L"InstallDir");
    RegCloseKey(key_);
    if (created_ == REG_CREATED_NEW_KEY) RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"Software\\Tavoline32");
  }
  InstalledFolderRecord(const InstalledFolderRecord&) = delete;
  InstalledFolderRecord& operator=(const InstalledFolderRecord&) = delete;

 private:
  void Set(const std::wstring& folder) {
    RegSetValueExW(key_, L"InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
  }
  HKEY key_ = nullptr;
  DWORD created_ = 0;
  std::optional<std::wstring> saved_;
};

// A folder of the installer's choice outside Program Files and the profile
// that the user can write (here one in the build folder): the copy the
// installer put there keeps each user's file, a copy beside it by hand
// keeps today's rule. The record names the folder with a final separator,
// as the installer writes it, and in another letter case.
TEST(SettingsPlaceFactsWin32Test, TheInstallersFolderKeepsEachUsersFile) {
  const fs::path top = fs::current_path() / ("installed-" + std::to_string(GetCurrentProcessId()));
  const fs::path installed = top / L"Tavoline32";
  const fs::path byHand = top / L"Tavoline32 copy";
  fs::create_directories(installed);
  fs::create_directories(byHand);
  for (const fs::path& folder : {installed, byHand}) std::ofstream(folder / L"tavoline32.exe").put('x');
  const std::string installedExe = win32::Narrow((installed / L"tavoline32.exe").wstring());
  const std::string byHandExe = win32::Narrow((byHand / L"tavoline32.exe").wstring());
  ASSERT_TRUE(settings::SettingsPlaceFactsFor(installedExe).folderOfOtherUser) << "outside the profile";
  EXPECT_EQ(settings::SettingsFilePath(installedExe), settings::SettingsPath(installedExe)) << "nothing installed";
  {
    std::wstring record = installed.wstring() + L"\\";
    for (wchar_t& c : record) c = static_cast<wchar_t>(c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c);
    const InstalledFolderRecord installer(record);
    const SettingsPlaceFacts facts = settings::SettingsPlaceFactsFor(installedExe);
    EXPECT_TRUE(facts.installedByPackage);
    EXPECT_FALSE(facts.folderWritable) << "no probe file in the installer's folder";
    EXPECT_EQ(settings::SettingsFilePath(installedExe), PerUserFile());
    EXPECT_FALSE(settings::SettingsPlaceFactsFor(byHandExe).installedByPackage);
    EXPECT_EQ(settings::SettingsFilePath(byHandExe), settings::SettingsPath(byHandExe));
  }
  EXPECT_EQ(settings::SettingsFilePath(installedExe), settings::SettingsPath(installedExe)) << "uninstalled";
  fs::remove_all(top);
}

// The first save makes %APPDATA%\tavoline32; reading makes nothing.
TEST(SettingsPlaceFactsWin32Test, SaveMakesThePerUserFolder) {
  const fs::path perUser = fs::path(win32::Widen(Environment("APPDATA"))) / L"tavoline32";
  const bool existed = fs::exists(perUser);
  const std::string exe = Environment("ProgramFiles") + "\\Tavoline32\\tavoline32.exe";
  if (!existed) {
    EXPECT_EQ(settings::SettingsFilePath(exe), PerUserFile());
    EXPECT_FALSE(fs::exists(perUser));
  }
  EXPECT_EQ(settings::SettingsFilePathForSave(exe), PerUserFile());
  EXPECT_TRUE(fs::is_directory(perUser));
  if (!existed) fs::remove(perUser);
}

TEST(SettingsPlaceFactsWin32Test, MakesEveryMissingFolderOnTheWay) {
  const fs::path top = fs::temp_directory_path() / ("tavoline32-folders-" + std::to_string(GetCurrentProcessId()));
  settings::MakeSettingsFolders(win32::Narrow((top / "a" / "b").wstring()));
  EXPECT_TRUE(fs::is_directory(top / "a" / "b"));
  fs::remove_all(top);
}

}  // namespace
