// SPDX-License-Identifier: MIT
// The settings file through the Win32 calls: the path beside the
// executable with Windows separators, the safe replacement, and the
// read-only attribute as the file that cannot be written.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "settings/ini_file.h"
#include "settings/write_error.h"
#include "settings/settings_path.h"
#include "tests/settings/settings_path_cases.h"
#include "platform/wide_text.h"

namespace {

namespace fs = std::filesystem;

class SettingsPathWin32Test : public ::testing::TestWithParam<PathCase> {};

TEST_P(SettingsPathWin32Test, ReplacesLastExtensionOfFileName) {
  EXPECT_EQ(settings::SettingsPath(GetParam().executable), GetParam().windows);
}

INSTANTIATE_TEST_SUITE_P(Windows, SettingsPathWin32Test, ::testing::ValuesIn(kPathCases));

TEST(ExecutablePathWin32Test, IsTheFullPathOfThisTest) {
  const std::string path = settings::ExecutablePath();
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path.substr(1, 2), ":\\");
  EXPECT_TRUE(path.ends_with("\\settings_win32_test.exe")) << path;
}

// A fresh folder per test under the temporary folder; the read-only
// attribute is taken off everything before it is removed.
class IniFileWin32Test : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / (std::string("tavoline32-") + info->name() + "-" +
                                           std::to_string(GetCurrentProcessId()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = (folder_ / "tavoline32.ini").string();
  }
  void TearDown() override {
    for (const auto& entry : fs::directory_iterator(folder_))
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(folder_);
  }
  void Write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Read() const {
    std::ostringstream bytes;
    bytes << std::ifstream(path_, std::ios::binary).rdbuf();
    return bytes.str();
  }
  std::size_t EntryCount() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++n;
    return n;
  }
  void Save(std::int32_t left, std::int32_t top) {
    settings::TIniFile(path_).WriteIntegers("form", {{"left", left}, {"top", top}});
  }

  fs::path folder_;
  std::string path_;
};

TEST_F(IniFileWin32Test, FirstSaveCreatesThreeLinesAndReadsBack) {
  Save(300, 50);
  EXPECT_EQ(Read(), "[form]\r\nleft=300\r\ntop=50\r\n");
  EXPECT_EQ(settings::TIniFile(path_).ReadInteger("form", "left", -1), 300);
  EXPECT_EQ(settings::TIniFile(path_).ReadInteger("form", "top", -1), 50);
  EXPECT_EQ(EntryCount(), 1u);  // no temporary file left
}

TEST_F(IniFileWin32Test, MissingFileReadsAsFallback) {
  EXPECT_EQ(settings::TIniFile(path_).ReadInteger("form", "left", -1), -1);
  EXPECT_EQ(settings::TIniFile((folder_ / "no" / "such.ini").string()).ReadString("form", "left", "x"), "x");
}

TEST_F(IniFileWin32Test, SaveKeepsEveryOtherLine) {
  Write("; mine\r\n[other]\r\nk=v\r\n[form]\r\nleft=1\r\nwidth=9\r\ntop=2\r\n");
  Save(-5, 2147483647);
  EXPECT_EQ(Read(), "; mine\r\n[other]\r\nk=v\r\n[form]\r\nleft=-5\r\nwidth=9\r\ntop=2147483647\r\n");
}

// As Notepad saves it: UTF-8 with a byte order mark before the first
// section, read through the Win32 calls.
TEST_F(IniFileWin32Test, FileWithByteOrderMarkKeepsItsOneSection) {
  Write("\xEF\xBB\xBF[form]\r\nleft=30000\r\ntop=40\r\n");
  EXPECT_EQ(settings::TIniFile(path_).ReadInteger("form", "left", -1), 30000);
  Save(207, 142);
  EXPECT_EQ(Read(), "\xEF\xBB\xBF[form]\r\nleft=207\r\ntop=142\r\n");
}

// An existing file goes through ReplaceFileW (which on Windows also keeps
// its attributes and security settings; Wine keeps neither, so that part is
// not checked here).
TEST_F(IniFileWin32Test, ExistingFileIsReplacedWhole) {
  Write("[form]\r\nleft=1\r\n");
  Save(7, 8);
  EXPECT_EQ(Read(), "[form]\r\nleft=7\r\ntop=8\r\n");
  Save(9, 10);
  EXPECT_EQ(Read(), "[form]\r\nleft=9\r\ntop=10\r\n");
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(IniFileWin32Test, ReadOnlyAttributeFileIsNotChanged) {
  const std::string old = "[form]\r\nleft=1\r\ntop=2\r\n";
  Write(old);
  ASSERT_TRUE(SetFileAttributesW(win32::Widen(path_).c_str(), FILE_ATTRIBUTE_READONLY));
  try {
    Save(300, 50);
    ADD_FAILURE() << "the save did not fail";
  } catch (const settings::WriteError& failure) {
    EXPECT_EQ(std::string(failure.what()), path_ + " に書き込めません");
  }
  EXPECT_EQ(Read(), old);
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(IniFileWin32Test, FolderInPlaceOfFileIsNotReplaced) {
  fs::create_directory(path_);
  EXPECT_THROW(Save(1, 2), settings::WriteError);
  EXPECT_TRUE(fs::is_directory(path_));
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(IniFileWin32Test, LeftoverTemporaryIsReplacedByTheNextSave) {
  std::ofstream(folder_ / ".tavoline32.ini.tmp", std::ios::binary) << "half";
  Save(1, 2);
  EXPECT_EQ(Read(), "[form]\r\nleft=1\r\ntop=2\r\n");
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(IniFileWin32Test, FileHeldOpenWithoutSharingFailsAndKeepsIt) {
  Write("[form]\r\nleft=1\r\n");
  const HANDLE held = CreateFileW(win32::Widen(path_).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_THROW(Save(1, 2), settings::WriteError);
  CloseHandle(held);
  EXPECT_EQ(Read(), "[form]\r\nleft=1\r\n");
  EXPECT_EQ(EntryCount(), 1u);
}

}  // namespace
