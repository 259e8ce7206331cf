// SPDX-License-Identifier: MIT
// The settings file in states no program of ours leaves it in: enormous,
// binary, a folder, a dangling link, its folder gone between read and write.
// Reads fall back to the default; a write that cannot happen reports the
// path; nothing crashes.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "settings/ini_file.h"
#include "settings/write_error.h"
#include "tests/settings/temp_folder.h"

namespace {

using settings_test::FolderNames;
using settings_test::ReadBytes;
using settings_test::TempFolder;
using settings_test::WriteBytes;

class HostileSettingsTest : public testing::Test {
 protected:
  // Both reads give the default, and writing left fails with the path.
  void ExpectDefaultsAndFailedWrite(const std::string& path) {
    settings::TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("form", "left", -1), -1);
    EXPECT_EQ(ini.ReadInteger("form", "top", -1), -1);
    try {
      ini.WriteInteger("form", "left", 300);
      ADD_FAILURE() << "the write to " << path << " did not fail";
    } catch (const settings::WriteError& e) {
      EXPECT_EQ(std::string(e.what()), path + " に書き込めません");
    }
  }

  TempFolder folder_;
  const std::string path_ = folder_ / "tavoline32.ini";
};

TEST_F(HostileSettingsTest, FiftyMegabytesOfLinesGiveDefaultsAndTakeAWrite) {
  std::string megabyte;
  while (megabyte.size() < 1024 * 1024) megabyte += "x=0123456789abcdefghijklmnopqrstuvwxyz\r\n";
  std::string junk;
  for (int i = 0; i < 50; ++i) junk += megabyte;
  WriteBytes(path_, junk);
  settings::TIniFile ini(path_);
  EXPECT_EQ(ini.ReadInteger("form", "left", -1), -1);
  EXPECT_EQ(ini.ReadInteger("form", "top", -1), -1);

  ini.WriteInteger("form", "left", 300);
  EXPECT_EQ(ReadBytes(path_), junk + "[form]\r\nleft=300\r\n");
}

TEST_F(HostileSettingsTest, FiftyMegabyteLineGivesDefaults) {
  WriteBytes(path_, "[form]\r\nleft=" + std::string(50 * 1024 * 1024, '7') + "\r\ntop=5\r\n");
  settings::TIniFile ini(path_);
  EXPECT_EQ(ini.ReadInteger("form", "left", -1), -1);  // far out of range
  EXPECT_EQ(ini.ReadInteger("form", "top", -1), 5);
}

// Random content: whatever the reads give, a write then a read gives the
// value written, and no file but the settings file is left in the folder.
TEST_F(HostileSettingsTest, RandomBytesReadWithoutFailureAndTakeWrites) {
  std::mt19937 random(3);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(random() % 4096, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    if (round % 2) bytes.insert(random() % (bytes.size() + 1), "\r\n[form]\r\nleft=12\r\n");
    WriteBytes(path_, bytes);
    settings::TIniFile ini(path_);
    (void)ini.ReadInteger("form", "left", -1);
    (void)ini.ReadInteger("form", "top", -1);
    const auto value = static_cast<std::int32_t>(random());
    ini.WriteInteger("form", "top", value);
    ASSERT_EQ(ini.ReadInteger("form", "top", -1), value) << "round " << round;
  }
  EXPECT_EQ(FolderNames(folder_.path()), std::set<std::string>{"tavoline32.ini"});
}

TEST_F(HostileSettingsTest, FolderInPlaceOfTheFile) {
  ASSERT_EQ(mkdir(path_.c_str(), 0755), 0);
  ExpectDefaultsAndFailedWrite(path_);
  struct stat info {};
  ASSERT_EQ(stat(path_.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(FolderNames(folder_.path()), std::set<std::string>{"tavoline32.ini"});
}

TEST_F(HostileSettingsTest, LinkIntoAMissingFolder) {
  ASSERT_EQ(symlink("gone/tavoline32.ini", path_.c_str()), 0);
  ExpectDefaultsAndFailedWrite(path_);
  EXPECT_EQ(FolderNames(folder_.path()), std::set<std::string>{"tavoline32.ini"});
}

TEST_F(HostileSettingsTest, LinkToAMissingFileCreatesTheTarget) {
  ASSERT_EQ(symlink("target.ini", path_.c_str()), 0);
  settings::TIniFile ini(path_);
  EXPECT_EQ(ini.ReadInteger("form", "left", -1), -1);
  ini.WriteInteger("form", "left", 300);
  EXPECT_EQ(ReadBytes(folder_ / "target.ini"), "[form]\r\nleft=300\r\n");
  struct stat info {};
  ASSERT_EQ(lstat(path_.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(HostileSettingsTest, LinkLoop) {
  ASSERT_EQ(symlink("tavoline32.ini", path_.c_str()), 0);
  ExpectDefaultsAndFailedWrite(path_);
}

TEST_F(HostileSettingsTest, FolderRemovedBetweenReadAndWrite) {
  const std::string inner = folder_ / "program";
  ASSERT_EQ(mkdir(inner.c_str(), 0755), 0);
  const std::string path = inner + "/tavoline32.ini";
  WriteBytes(path, "[form]\r\nleft=5\r\ntop=6\r\n");
  settings::TIniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("form", "left", -1), 5);
  ASSERT_EQ(unlink(path.c_str()), 0);
  ASSERT_EQ(rmdir(inner.c_str()), 0);
  try {
    ini.WriteInteger("form", "left", 300);
    ADD_FAILURE() << "the write into a removed folder did not fail";
  } catch (const settings::WriteError& e) {
    EXPECT_EQ(std::string(e.what()), path + " に書き込めません");
  }
  EXPECT_TRUE(FolderNames(folder_.path()).empty());
}

}  // namespace
