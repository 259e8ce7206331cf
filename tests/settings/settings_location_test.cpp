// SPDX-License-Identifier: MIT
#include "settings/settings_location.h"

#include "tests/settings/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

namespace {

using settings::SettingsPlaceFacts;

// Checks which settings file belongs to an executable: one beside it, or one in the user's config
// folder. The table tests fill in SettingsPlaceFacts by hand, so the choice is tested apart from
// the real disk. The later tests let SettingsPlaceFactsFor gather the facts from temporary folders
// and the environment, then pass them on or compare them directly. The tests of the path for
// saving also look at which folders exist afterwards.
struct PlaceCase {
  const char* name;
  const char* executable;
  const char* configHome;
  bool otherUser;
  bool writable;
  const char* settings;
};

// GoogleTest finds this by argument-dependent lookup, so a failing row is reported by its name and
// not as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class SettingsPlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(SettingsPlaceTest, ChoosesPerUserFileOnlyForSystemInstall) {
  const PlaceCase& c = GetParam();
  // One system folder is given without a final slash and one with it, and both forms must match.
  // The match is by whole folder names: "/usr" covers "/usr/bin/tavoline32" but not
  // "/usrdata/tavoline32".
  const SettingsPlaceFacts facts{c.executable, c.configHome, c.otherUser, c.writable, {"/usr", "/opt/"}};
  EXPECT_EQ(settings::ChooseSettingsPath(facts), c.settings);
}

// The rights of the folder count only where they decide: in every other
// row the other answer to "writable" gives the same place, so the facts
// need not ask.
TEST_P(SettingsPlaceTest, RightsMatterOnlyWhereTheyDecide) {
  const PlaceCase& c = GetParam();
  SettingsPlaceFacts facts{c.executable, c.configHome, c.otherUser, !c.writable, {"/usr", "/opt/"}};
  // Rows where the rights do decide are passed over, because flipping them changes the place.
  // OtherUsersFolder, for one, would move from the per-user file to the one beside the executable.
  if (!settings::FolderRightsDecide(facts)) {
    EXPECT_EQ(settings::ChooseSettingsPath(facts), c.settings);
  }
}

TEST(FolderRightsTest, DecideOnlyForAnotherUsersFolderOutsideTheSystemFolders) {
  struct Case {
    const char* executable;
    bool otherUser;
    bool decide;
  };
  // The answer is true only for another user's folder outside the system folders. An empty path
  // gives false even with otherUser set.
  for (const Case& c : {Case{"/usr/bin/tavoline32", true, false}, Case{"/opt/t/tavoline32", false, false},
                        Case{"/srv/apps/tavoline32", true, true}, Case{"/usrdata/tavoline32", true, true},
                        Case{"/home/u/bin/tavoline32", false, false}, Case{"", true, false}}) {
    // The answer has to be the same for both values of folderWritable, since it is meant to be
    // known before that fact is.
    for (const bool writable : {false, true}) {
      const SettingsPlaceFacts facts{c.executable, "/home/u/.config", c.otherUser, writable, {"/usr", "/opt"}};
      EXPECT_EQ(settings::FolderRightsDecide(facts), c.decide) << c.executable << " writable " << writable;
    }
  }
}

constexpr const char* kConfig = "/home/u/.config";
// The row whose config home ends in a slash expects this same path, so joining must not double the
// slash.
constexpr const char* kPerUser = "/home/u/.config/tavoline32/tavoline32.ini";

// Beside the executable the file takes the executable's name, while the per-user file keeps one
// fixed name even for a renamed copy such as /usr/bin/winder. With no config home known, even a
// system install falls back to the file beside it. Each row's name becomes part of a test name, so
// it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rule, SettingsPlaceTest,
    testing::Values(
        PlaceCase{"PackageInUsrBin", "/usr/bin/tavoline32", kConfig, true, false, kPerUser},
        // root can write /usr/local/bin, and still keeps out of it
        PlaceCase{"UsrLocalWritable", "/usr/local/bin/tavoline32", kConfig, false, true, kPerUser},
        PlaceCase{"Opt", "/opt/tavoline32/bin/tavoline32", kConfig, false, true, kPerUser},
        PlaceCase{"UsrItself", "/usr/tavoline32", kConfig, false, true, kPerUser},
        PlaceCase{"OnlyLooksLikeUsr", "/usrdata/tavoline32", kConfig, false, true, "/usrdata/tavoline32.ini"},
        // names differ in letter case on Linux
        PlaceCase{"UpperCaseUsr", "/USR/bin/tavoline32", kConfig, false, true, "/USR/bin/tavoline32.ini"},
        PlaceCase{"ConfigHomeEndsInSlash", "/opt/t/tavoline32", "/home/u/.config/", false, true, kPerUser},
        PlaceCase{"OtherUsersFolder", "/srv/apps/tavoline32", kConfig, true, false, kPerUser},
        PlaceCase{"OtherUsersFolderOpenToAll", "/srv/shared/tavoline32", kConfig, true, true,
                  "/srv/shared/tavoline32.ini"},
        PlaceCase{"OwnFolder", "/home/u/bin/tavoline32", kConfig, false, true, "/home/u/bin/tavoline32.ini"},
        // the user's own read-only folder keeps the file beside, and its fault
        PlaceCase{"OwnReadOnlyFolder", "/home/u/ro/tavoline32", kConfig, false, false,
                  "/home/u/ro/tavoline32.ini"},
        PlaceCase{"RenamedCopyOwnFolder", "/home/u/bin/winder.old.exe", kConfig, false, true,
                  "/home/u/bin/winder.old.ini"},
        PlaceCase{"RenamedSystemCopy", "/usr/bin/winder", kConfig, true, false, kPerUser},
        PlaceCase{"NoHomeKnown", "/usr/bin/tavoline32", "", true, false, "/usr/bin/tavoline32.ini"},
        PlaceCase{"NoExecutablePath", "", kConfig, false, false, ".ini"}),
    [](const testing::TestParamInfo<PlaceCase>& row) { return row.param.name; });

// The first argument wins only when it is an absolute path; null, empty and relative values fall
// back to ".config" under the second. If that is null or relative too, the result is empty, which
// the NoHomeKnown row above takes as no per-user place.
TEST(ConfigHomeTest, FollowsTheBaseDirectoryRules) {
  EXPECT_EQ(settings::ConfigHomeFrom("/x/cfg", "/home/u"), "/x/cfg");
  EXPECT_EQ(settings::ConfigHomeFrom(nullptr, "/home/u"), "/home/u/.config");
  EXPECT_EQ(settings::ConfigHomeFrom("", "/home/u"), "/home/u/.config");
  EXPECT_EQ(settings::ConfigHomeFrom("relative/cfg", "/home/u"), "/home/u/.config");
  EXPECT_EQ(settings::ConfigHomeFrom(nullptr, nullptr), "");
  EXPECT_EQ(settings::ConfigHomeFrom(nullptr, "not/absolute"), "");
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv runs, because the pointer from getenv may no longer be
    // valid after the change.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      // A variable that was unset is removed again, not left as an empty string, so later tests
      // find the environment as it was.
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests here pass string
  // literals.
  const char* name_;
  // Without a value when the variable was not set, which differs from being set to an empty
  // string.
  std::optional<std::string> old_;
};

TEST(SettingsPlaceFactsTest, OwnFolderIsWritableUntilMadeReadOnly) {
  settings_test::TempFolder folder;
  // No file is made at this path; the facts tested here concern the folder around it.
  const std::string exe = folder / "tavoline32";
  SettingsPlaceFacts facts = settings::SettingsPlaceFactsFor(exe);
  EXPECT_FALSE(facts.folderOfOtherUser);
  EXPECT_TRUE(facts.folderWritable);
  EXPECT_EQ(settings::SettingsFilePath(exe), folder / "tavoline32.ini");

  // 0500 leaves the owner reading and searching but takes writing away.
  ASSERT_EQ(chmod(folder.path().c_str(), 0500), 0);
  facts = settings::SettingsPlaceFactsFor(exe);
  // The facts are a snapshot, so the rights can go back at once and the checks below still see the
  // read-only state.
  chmod(folder.path().c_str(), 0700);
  if (geteuid() != 0) {  // root may write anyway
    EXPECT_FALSE(facts.folderWritable);
  }
  // The user's own folder keeps the file beside the executable whether writable or not, so this
  // holds for root as well.
  EXPECT_EQ(settings::ChooseSettingsPath(facts), folder / "tavoline32.ini");
}

TEST(SettingsPlaceFactsTest, TellsAFolderOfAnotherUser) {
  settings_test::TempFolder folder;
  // An ordinary user finds "/" owned by root and closed to writing, which serves as another user's
  // folder without any setup.
  std::string other = "/";
  if (geteuid() == 0) {  // as root, give a folder away instead
    other = folder / "other";
    ASSERT_EQ(mkdir(other.c_str(), 0755), 0);
    ASSERT_EQ(chown(other.c_str(), 65534, 65534), 0);
  }
  const SettingsPlaceFacts facts = settings::SettingsPlaceFactsFor(other + "/tavoline32");
  EXPECT_TRUE(facts.folderOfOtherUser);
  // Root passes over the permission bits, so the folder counts as writable for root alone.
  EXPECT_EQ(facts.folderWritable, geteuid() == 0);
}

TEST(SettingsPlaceFactsTest, ConfigHomeFromEnvironment) {
  // This value must stay in place for both calls below, as each reads the environment anew.
  const ScopedEnv xdg("XDG_CONFIG_HOME", "/cfg/here");
  EXPECT_EQ(settings::SettingsPlaceFactsFor("/usr/bin/tavoline32").configHome, "/cfg/here");
  EXPECT_EQ(settings::SettingsFilePath("/usr/bin/tavoline32"), "/cfg/here/tavoline32/tavoline32.ini");
}

// The first save of a system install makes the per-user folders, private
// to the user; reading makes nothing.
TEST(SettingsPlaceFactsTest, SaveCreatesMissingPerUserFolders) {
  settings_test::TempFolder folder;
  // Both "a" and "a/b" are missing, so the save has to make several levels of folders.
  const std::string config = folder / "a/b";
  const ScopedEnv xdg("XDG_CONFIG_HOME", config);
  const std::string expected = config + "/tavoline32/tavoline32.ini";

  // The plain path is asked for first, while the folder is still empty; after the call for saving,
  // the listing could no longer show that reading makes nothing.
  EXPECT_EQ(settings::SettingsFilePath("/usr/bin/tavoline32"), expected);
  EXPECT_EQ(settings_test::FolderNames(folder.path()), std::set<std::string>{});

  EXPECT_EQ(settings::SettingsFilePathForSave("/usr/bin/tavoline32"), expected);
  struct stat info{};
  ASSERT_EQ(stat((config + "/tavoline32").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // The mask keeps the bits of group and others: 0700 gives 0 and passes, 0755 gives 0055 and
  // fails.
  EXPECT_EQ(info.st_mode & 0077, 0u);
  // Only the folders are made; the settings file itself is left to the actual write.
  EXPECT_EQ(settings_test::FolderNames(config + "/tavoline32"), std::set<std::string>{});
}

// Saving beside the executable creates nothing.
TEST(SettingsPlaceFactsTest, SaveBesideExecutableMakesNoFolder) {
  settings_test::TempFolder folder;
  // The config home lies inside the watched folder, so a per-user folder made by mistake would
  // show up in the listing below.
  const ScopedEnv xdg("XDG_CONFIG_HOME", folder / "cfg");
  EXPECT_EQ(settings::SettingsFilePathForSave(folder / "tavoline32"), folder / "tavoline32.ini");
  EXPECT_EQ(settings_test::FolderNames(folder.path()), std::set<std::string>{});
}

}  // namespace
