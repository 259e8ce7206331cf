// SPDX-License-Identifier: MIT
#include "shell/session_bus_choice.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks two questions about the session bus: whether the environment leaves no way to reach one,
// by a table of cases, and whether a program can be found on a PATH string, by real files in
// temporary folders. The table needs no files; the PATH tests share a fixture that makes them anew
// for each test.
struct BusCase {
  shell::SessionBusEnvironment env;
  bool unreachable;
  const char* why;
};

// By position: the bus address, whether the user's bus socket exists, whether dbus-launch is
// there. Any address that is not empty counts as a way to the bus, even "disabled:".
const BusCase kBusCases[] = {
    {{nullptr, false, false}, true, "nothing at all to reach a bus with"},
    {{"", false, false}, true, "an empty address counts as none"},
    {{"unix:path=/run/user/1000/bus", false, false}, false, "the user's own address"},
    {{"disabled:", false, false}, false, "an address the user chose"},
    {{nullptr, true, false}, false, "the user bus socket of the session"},
    {{nullptr, false, true}, false, "dbus-launch may find or start a bus"},
};

TEST(SessionBusUnreachable, OnlyWhenNoAddressNoSocketAndNoAutolauncher) {
  for (const BusCase& c : kBusCases) {
    EXPECT_EQ(shell::SessionBusUnreachable(c.env), c.unreachable) << c.why;
  }
}

class FoundOnPathTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bin_.isValid() && other_.isValid());
    Make(bin_.filePath("tool"), QFile::ReadOwner | QFile::ExeOwner);
    Make(bin_.filePath("plain"), QFile::ReadOwner);  // not executable
  }
  // A failed ASSERT returns only from Make, but a fatal failure during SetUp keeps the test body
  // from running.
  static void Make(const QString& file, QFile::Permissions permissions) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(f.setPermissions(permissions));
  }
  std::string Path(std::initializer_list<std::string> folders) const {
    std::string path;
    for (const std::string& folder : folders) path += (path.empty() ? "" : ":") + folder;
    return path;
  }
  QTemporaryDir bin_, other_;
  // Members are initialised in the order of declaration, so the temporary folders must stay
  // declared above the strings that read their paths.
  const std::string bin = bin_.path().toStdString();
  const std::string other = other_.path().toStdString();
};

TEST_F(FoundOnPathTest, FindsAnExecutableInAnyFolderOfThePath) {
  EXPECT_TRUE(shell::FoundOnPath("tool", bin.c_str()));
  EXPECT_TRUE(shell::FoundOnPath("tool", Path({other, bin}).c_str()));
  EXPECT_TRUE(shell::FoundOnPath("tool", Path({bin, other}).c_str()));
  EXPECT_TRUE(shell::FoundOnPath("tool", Path({"", bin}).c_str())) << "after an empty entry";
}

TEST_F(FoundOnPathTest, IgnoresMissingAndNonExecutableFiles) {
  EXPECT_FALSE(shell::FoundOnPath("tool", other.c_str()));
  EXPECT_FALSE(shell::FoundOnPath("plain", bin.c_str()));
  EXPECT_FALSE(shell::FoundOnPath("tool", ""));
  EXPECT_FALSE(shell::FoundOnPath("tool", nullptr));
  // Holds as long as the folder the tests run in has no executable named tool.
  EXPECT_FALSE(shell::FoundOnPath("tool", (other + ":").c_str()))
      << "a trailing colon adds only the current folder";
}

}  // namespace
