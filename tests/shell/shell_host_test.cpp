// SPDX-License-Identifier: MIT
#include "shell/shell_host.h"

#include "arith/failures.h"
#include "window/tform1.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

using window::TForm1;

namespace {

namespace fs = std::filesystem;

// A program folder of its own per test: the executable path points into it,
// so the settings file is <folder>/tavoline32.ini.
class ShellHostTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "shell-host-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string ExecutablePath() const { return (folder_ / "tavoline32").string(); }
  fs::path SettingsFile() const { return folder_ / "tavoline32.ini"; }

  void WriteSettings(const std::string& content) const {
    std::ofstream(SettingsFile(), std::ios::binary) << content;
  }
  std::string ReadSettings() const {
    std::ifstream in(SettingsFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Where the window stands when nothing was restored.
  QPoint DesignedPosition() const {
    shell::ShellHost host(ExecutablePath());
    return TForm1(host, '.').pos();
  }

  fs::path folder_;
};

struct RestoreCase {
  const char* content;
  std::optional<int> left;  // nullopt: not saved, the designed value stays
  std::optional<int> top;
};

TEST_F(ShellHostTest, ReadsEachCoordinateOnItsOwn) {
  const QPoint designed = DesignedPosition();
  const RestoreCase cases[] = {
      {"[form]\r\nleft=300\r\ntop=50\r\n", 300, 50},
      {"[form]\r\nleft=-1\r\ntop=300\r\n", std::nullopt, 300},
      {"[form]\r\nleft=-5\r\n", -5, std::nullopt},
      {"[form]\r\ntop=0x64\r\n", std::nullopt, 100},
      {"[form]\r\nleft=100px\r\ntop=-1\r\n", std::nullopt, std::nullopt},
      {"[other]\r\nleft=10\r\ntop=10\r\n", std::nullopt, std::nullopt},
  };
  for (const RestoreCase& c : cases) {
    SCOPED_TRACE(c.content);
    WriteSettings(c.content);
    shell::ShellHost host(ExecutablePath());
    const calc::SavedPosition saved = host.LoadPosition();
    EXPECT_EQ(saved.left, c.left);
    EXPECT_EQ(saved.top, c.top);
    const TForm1 form(host, '.');  // FormCreate restores the position
    EXPECT_EQ(form.pos(), QPoint(c.left.value_or(designed.x()), c.top.value_or(designed.y())))
        << c.content;
  }
}

TEST_F(ShellHostTest, WithoutSettingsFileTheWindowStaysWhereDesigned) {
  shell::ShellHost host(ExecutablePath());
  TForm1 form(host, '.');
  EXPECT_EQ(form.pos(), QPoint(207, 142));
  EXPECT_FALSE(fs::exists(SettingsFile())) << "restoring must not create the file";
}

TEST_F(ShellHostTest, SavesTheOuterPositionLeftThenTop) {
  shell::ShellHost host(ExecutablePath());
  host.SavePosition(300, 50);
  EXPECT_EQ(ReadSettings(), "[form]\r\nleft=300\r\ntop=50\r\n");

  host.SavePosition(-5, 20);
  EXPECT_EQ(ReadSettings(), "[form]\r\nleft=-5\r\ntop=20\r\n");

  // The next run's restore reads what this one saved.
  shell::ShellHost nextRun(ExecutablePath());
  EXPECT_EQ(TForm1(nextRun, '.').pos(), QPoint(-5, 20));
}

// The path is asked for in each handler: a program folder renamed while the
// window is open, with a new folder made at the old name, gets the position
// in the renamed folder, where the executable now is.
TEST_F(ShellHostTest, FollowsTheExecutableToItsNewFolder) {
  const fs::path renamed = folder_.string() + "-renamed";
  std::string executable = ExecutablePath();
  int asked = 0;
  shell::ShellHost host([&] {
    ++asked;
    return executable;
  });
  WriteSettings("[form]\r\nleft=10\r\ntop=20\r\n");
  TForm1 form(host, '.');
  EXPECT_EQ(asked, 1);

  fs::rename(folder_, renamed);
  fs::create_directory(folder_);
  executable = (renamed / "tavoline32").string();
  host.SavePosition(300, 50);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(fs::exists(SettingsFile())) << "written into the folder made at the old name";
  std::ifstream in(renamed / "tavoline32.ini", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[form]\r\nleft=300\r\ntop=50\r\n");
  fs::remove_all(renamed);
}

TEST_F(ShellHostTest, ReportsASettingsFileThatCannotBeWritten) {
  fs::create_directory(SettingsFile());  // unwritable as a file, even for root
  shell::ShellHost host(ExecutablePath());
  try {
    host.SavePosition(0, 0);
    FAIL() << "the write should have failed";
  } catch (const arith::Exception& e) {  // the settings' own failure, as the fault box takes it
    EXPECT_EQ(e.Message(), SettingsFile().string() + " に書き込めません");
    EXPECT_STREQ(e.ClassName(), "Exception");
  }
}

// A program installed system-wide keeps its position in the user's
// configuration folder: created on the first save, read by the next run,
// and nothing is written beside the executable.
TEST_F(ShellHostTest, SystemInstallKeepsThePositionPerUser) {
  const std::string config = (folder_ / "config").string();
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  const fs::path perUser = folder_ / "config/tavoline32/tavoline32.ini";
  {
    shell::ShellHost host("/usr/bin/tavoline32");
    TForm1 form(host, '.');
    EXPECT_EQ(form.pos(), QPoint(207, 142));
    EXPECT_FALSE(fs::exists(folder_ / "config")) << "restoring must not create folders";
    host.SavePosition(300, 50);
    std::ifstream in(perUser, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[form]\r\nleft=300\r\ntop=50\r\n");
    shell::ShellHost nextRun("/usr/bin/tavoline32");
    EXPECT_EQ(TForm1(nextRun, '.').pos(), QPoint(300, 50));
  }
  // A per-user file that cannot be written is reported with its own path.
  fs::remove(perUser);
  fs::create_directory(perUser);
  try {
    shell::ShellHost host("/usr/bin/tavoline32");
    host.SavePosition(300, 50);
    ADD_FAILURE() << "the write should have failed";
  } catch (const arith::Exception& e) {
    EXPECT_EQ(e.Message(), perUser.string() + " に書き込めません");
  }
  if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
