// SPDX-License-Identifier: MIT
// Saves that someone else with access to the program folder tries to turn
// against the user: objects planted at the temporary name, other owners and
// extra links of the settings file, a bind-mounted settings file, and copies
// of the program closing at once. The cases where root's rights would hide
// the fault run as an unprivileged user (ids without an account, which root
// may take); without root they are skipped.
#include "settings/ini_file.h"
#include "settings/write_error.h"
#include "settings/ini_integer.h"
#include "settings/ini_text.h"
#include "tests/settings/child_process.h"
#include "tests/settings/temp_folder.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace save_safety_test {
namespace {

using settings_test::FolderNames;
using settings_test::ReadBytes;
using settings_test::RunInChild;
using settings_test::RunInChildAs;
using settings_test::TempFolder;
using settings_test::WriteBytes;

constexpr uid_t kUserA = 40001;
constexpr uid_t kUserB = 40002;
constexpr gid_t kSharedGroup = 40010;

const std::string kBefore = "[form]\r\nleft=1\r\ntop=2\r\n";
const std::string kAfter = "[form]\r\nleft=300\r\ntop=50\r\n";
const std::string kVictim = "someone else's text\n";

enum SaveOutcome { kSaved = 0, kFailedWithPathText = 1, kFailedOtherwise = 2 };

// A close's save of (300, 50), as the child process reports it.
int SaveAtClose(const std::string& path) {
  try {
    settings::TIniFile(path).WriteIntegers("form", {{"left", 300}, {"top", 50}});
    return kSaved;
  } catch (const settings::WriteError& e) {
    return std::string(e.what()) == path + " に書き込めません" ? kFailedWithPathText : kFailedOtherwise;
  }
}

struct stat LstatOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
  return info;
}

bool IsRoot() { return geteuid() == 0; }

class SaveSafetyTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(chmod(folder_.path().c_str(), 0777), 0);
    WriteBytes(path_, kBefore);
  }

  TempFolder folder_;
  const std::string path_ = folder_ / "tavoline32.ini";
  const std::string temporary_ = folder_ / ".tavoline32.ini.tmp";
};

// --- Objects at the temporary name -----------------------------------------

struct TemporaryCase {
  const char* name;
  // Puts something at `temporary`; `victim` is a file of the writer's own.
  std::function<void(const std::string& temporary, const std::string& victim)> plant;
  bool saved;           // only a leftover of the writer's own is taken over
  bool plantedByOther;  // the object belongs to another user (needs root)
};

void PrintTo(const TemporaryCase& c, std::ostream* os) { *os << c.name; }

const TemporaryCase kTemporaryCases[] = {
    {"OwnLeftover", [](const std::string& t, const std::string&) { WriteBytes(t, "[form]\r\nle"); }, true, false},
    {"HardLinkToAnotherFile", [](const std::string& t, const std::string& v) { ASSERT_EQ(link(v.c_str(), t.c_str()), 0); },
     false, false},
    {"SymbolicLinkToAnotherFile",
     [](const std::string& t, const std::string& v) { ASSERT_EQ(symlink(v.c_str(), t.c_str()), 0); }, false, false},
    {"SymbolicLinkToNothing",
     [](const std::string& t, const std::string& v) { ASSERT_EQ(symlink((v + ".new").c_str(), t.c_str()), 0); }, false,
     false},
    {"Folder", [](const std::string& t, const std::string&) { ASSERT_EQ(mkdir(t.c_str(), 0700), 0); }, false, false},
    {"Pipe", [](const std::string& t, const std::string&) { ASSERT_EQ(mkfifo(t.c_str(), 0600), 0); }, false, false},
    {"AnotherUsersLeftover", [](const std::string& t, const std::string&) { WriteBytes(t, "theirs"); }, false, true},
};

class TemporaryNameTest : public testing::TestWithParam<TemporaryCase> {
 protected:
  // Plants the case's object and saves as `writer` (the test's own user
  // when nullopt); checks that only a leftover of the writer's own is taken
  // over, and that nothing else is ever written or removed.
  void Check(std::optional<uid_t> writer) {
    const TemporaryCase& c = GetParam();
    const TempFolder folder;
    ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
    const std::string path = folder / "tavoline32.ini";
    const std::string temporary = folder / ".tavoline32.ini.tmp";
    const std::string victim = folder / "victim.txt";
    WriteBytes(path, kBefore);
    WriteBytes(victim, kVictim);
    ASSERT_EQ(chmod(victim.c_str(), 0640), 0);
    const uid_t owner = writer.value_or(geteuid());
    ASSERT_EQ(chown(path.c_str(), owner, owner), 0);
    ASSERT_EQ(chown(victim.c_str(), owner, owner), 0);
    c.plant(temporary, victim);
    if (HasFatalFailure()) return;
    const uid_t plantOwner = c.plantedByOther ? kUserB : owner;
    ASSERT_EQ(lchown(temporary.c_str(), plantOwner, plantOwner), 0);
    const struct stat planted = LstatOf(temporary);
    const std::set<std::string> namesBefore = FolderNames(folder.path());

    const auto save = [&path] { return SaveAtClose(path); };
    const int outcome = writer ? RunInChildAs(save, *writer, *writer) : RunInChild(save, false);

    EXPECT_EQ(ReadBytes(victim), kVictim);
    EXPECT_EQ(LstatOf(victim).st_mode & 07777, 0640u);
    EXPECT_EQ(LstatOf(path).st_uid, owner);
    if (c.saved) {
      EXPECT_EQ(outcome, kSaved);
      EXPECT_EQ(ReadBytes(path), kAfter);
      EXPECT_EQ(FolderNames(folder.path()), (std::set<std::string>{"tavoline32.ini", "victim.txt"}));
    } else {
      EXPECT_EQ(outcome, kFailedWithPathText);
      EXPECT_EQ(ReadBytes(path), kBefore);
      EXPECT_EQ(FolderNames(folder.path()), namesBefore);
      const struct stat after = LstatOf(temporary);
      EXPECT_EQ(after.st_ino, planted.st_ino);
      EXPECT_EQ(after.st_mode, planted.st_mode);
      EXPECT_EQ(after.st_uid, planted.st_uid);
    }
  }
};

TEST_P(TemporaryNameTest, OnlyTheWritersOwnLeftoverIsTakenOver) {
  if (GetParam().plantedByOther && !IsRoot()) GTEST_SKIP() << "needs root to make another user's file";
  Check(std::nullopt);
}

TEST_P(TemporaryNameTest, OnlyTheWritersOwnLeftoverIsTakenOverByAnOrdinaryUser) {
  if (!IsRoot()) GTEST_SKIP() << "needs root to run the save as another, unprivileged user";
  Check(kUserA);
}

INSTANTIATE_TEST_SUITE_P(Planted, TemporaryNameTest, testing::ValuesIn(kTemporaryCases),
                         [](const testing::TestParamInfo<TemporaryCase>& row) { return row.param.name; });

// A 0600 file of another user at the temporary name cannot be opened by an
// ordinary writer; that is no folder refusing new files, and the save must
// not fall back to rewriting the settings file in place.
TEST_F(SaveSafetyTest, AnotherUsersUnreadableTemporaryFileFailsAnOrdinarySave) {
  if (!IsRoot()) GTEST_SKIP() << "needs root to make another user's file and to run as a user";
  ASSERT_EQ(chown(path_.c_str(), kUserA, kUserA), 0);
  WriteBytes(temporary_, "theirs");
  ASSERT_EQ(chown(temporary_.c_str(), kUserB, kUserB), 0);
  ASSERT_EQ(chmod(temporary_.c_str(), 0600), 0);
  EXPECT_EQ(RunInChildAs([this] { return SaveAtClose(path_); }, kUserA, kUserA), kFailedWithPathText);
  EXPECT_EQ(ReadBytes(path_), kBefore);
  EXPECT_EQ(ReadBytes(temporary_), "theirs");
}

// --- Owners and links of the settings file ---------------------------------

// Root can give the new file away: the replacement keeps owner, group and
// mode, checked before the rename.
TEST_F(SaveSafetyTest, RootSaveKeepsAnotherUsersFileTheirs) {
  if (!IsRoot()) GTEST_SKIP() << "needs root to make another user's file";
  ASSERT_EQ(chown(path_.c_str(), kUserA, kSharedGroup), 0);
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  EXPECT_EQ(SaveAtClose(path_), kSaved);
  const struct stat after = LstatOf(path_);
  EXPECT_EQ(after.st_uid, kUserA);
  EXPECT_EQ(after.st_gid, kSharedGroup);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadBytes(path_), kAfter);
  EXPECT_EQ(FolderNames(folder_.path()), std::set<std::string>{"tavoline32.ini"});
}

// A writer who may write the file but not give a new one its owner (another
// member of the file's group) writes it in place, so the file stays its
// owner's.
TEST_F(SaveSafetyTest, SaveByAnotherMemberOfTheGroupKeepsOwnerAndGroup) {
  if (!IsRoot()) GTEST_SKIP() << "needs root to make files of other users and to run as them";
  ASSERT_EQ(chown(path_.c_str(), kUserA, kSharedGroup), 0);
  ASSERT_EQ(chmod(path_.c_str(), 0664), 0);
  const ino_t inode = LstatOf(path_).st_ino;
  EXPECT_EQ(RunInChildAs([this] { return SaveAtClose(path_); }, kUserB, kUserB, {kSharedGroup}), kSaved);
  const struct stat after = LstatOf(path_);
  EXPECT_EQ(after.st_uid, kUserA);
  EXPECT_EQ(after.st_gid, kSharedGroup);
  EXPECT_EQ(after.st_mode & 07777, 0664u);
  EXPECT_EQ(after.st_ino, inode);
  EXPECT_EQ(ReadBytes(path_), kAfter);
  EXPECT_EQ(FolderNames(folder_.path()), std::set<std::string>{"tavoline32.ini"});
}

TEST_F(SaveSafetyTest, HardLinkedSettingsFileKeepsItsLink) {
  const std::string other = folder_ / "shared.ini";
  ASSERT_EQ(link(path_.c_str(), other.c_str()), 0);
  EXPECT_EQ(SaveAtClose(path_), kSaved);
  EXPECT_EQ(ReadBytes(other), kAfter);
  EXPECT_EQ(LstatOf(path_).st_ino, LstatOf(other).st_ino);
  EXPECT_EQ(LstatOf(path_).st_nlink, 2u);
  EXPECT_EQ(FolderNames(folder_.path()), (std::set<std::string>{"shared.ini", "tavoline32.ini"}));
}

// --- A bind-mounted settings file ------------------------------------------

// A file mounted over the settings file cannot be renamed over (EBUSY), but
// it can be written: the save goes into the mounted file.
TEST_F(SaveSafetyTest, BindMountedSettingsFileIsWrittenInPlace) {
  const std::string source = folder_ / "elsewhere.ini";
  WriteBytes(source, kBefore);
  constexpr int kNoMount = 77;
  const int outcome = RunInChild(
      [&] {
        // A mount namespace of the child's own: the mount goes with it.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(source.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
          return kNoMount;
        }
        return SaveAtClose(path_);
      },
      false);
  if (outcome == kNoMount) GTEST_SKIP() << "cannot bind-mount here (needs CAP_SYS_ADMIN)";
  EXPECT_EQ(outcome, kSaved);
  EXPECT_EQ(ReadBytes(source), kAfter);
  EXPECT_EQ(ReadBytes(path_), kBefore);  // the file under the mount
  EXPECT_EQ(FolderNames(folder_.path()), (std::set<std::string>{"elsewhere.ini", "tavoline32.ini"}));
}

// --- One replacement per close ---------------------------------------------

// The bytes of a save of both values are those of the two single writes, in
// whatever state the file was.
TEST(WriteIntegersTest, GivesTheBytesOfLeftThenTopWrittenOneByOne) {
  const std::optional<std::string> contents[] = {
      std::nullopt,
      "",
      "[form]\r\nleft=1\r\ntop=2\r\n",
      "[form]\r\ntop=2\r\nleft=1\r\n",
      "[a]\nk=v",
      "[form]\r\nleft=1\r\n[other]\r\ntop=9\r\n",
      "; c\r\n[FORM]\r\n Top = 0x10 \r\n",
      "[form]\r",
      "[form]\r\nleft=1\r\n[form]\r\ntop=3\r\n",
  };
  for (const std::optional<std::string>& content : contents) {
    const TempFolder one, both;
    if (content) {
      WriteBytes(one / "s.ini", *content);
      WriteBytes(both / "s.ini", *content);
    }
    settings::TIniFile single(one / "s.ini");
    single.WriteInteger("form", "left", -7);
    single.WriteInteger("form", "top", 2147483647);
    settings::TIniFile(both / "s.ini").WriteIntegers("form", {{"left", -7}, {"top", 2147483647}});
    EXPECT_EQ(ReadBytes(both / "s.ini"), ReadBytes(one / "s.ini")) << content.value_or("(no file)");
  }
}

// Two copies close over and over while a reader looks at the file: every
// state it sees holds one save's left and top (copy one saves (i, -i), copy
// two (1000000 + i, -1000000 - i)).
TEST_F(SaveSafetyTest, EveryStateOfTheFileHoldsOneWindowsPosition) {
  WriteBytes(path_, "[form]\r\nleft=0\r\ntop=0\r\n");
  constexpr int kSaves = 200;
  std::vector<pid_t> writers;
  for (const std::int32_t base : {0, 1000000}) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      settings::TIniFile ini(path_);
      for (std::int32_t i = 1; i <= kSaves; ++i) {
        try {
          ini.WriteIntegers("form", {{"left", base + i}, {"top", -base - i}});
        } catch (const settings::WriteError&) {
          _exit(1);
        }
      }
      _exit(0);
    }
    writers.push_back(pid);
  }
  int looks = 0;
  std::string mixed;
  std::vector<int> statuses(writers.size(), -1);
  for (std::size_t ended = 0; ended < writers.size();) {
    const std::string text = ReadBytes(path_);
    const std::int32_t left = settings::ParseIniInteger(settings::FindIniValue(text, "form", "left").value_or(""), -1);
    const std::int32_t top = settings::ParseIniInteger(settings::FindIniValue(text, "form", "top").value_or(""), -1);
    if (left != -top && mixed.empty()) mixed = text;
    ++looks;
    for (std::size_t i = 0; i < writers.size(); ++i) {
      if (statuses[i] == -1 && waitpid(writers[i], &statuses[i], WNOHANG) == writers[i]) ++ended;
    }
  }
  EXPECT_EQ(mixed, "") << "a state with left and top of different saves, among " << looks;
  for (const int status : statuses) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string last = ReadBytes(path_);
  EXPECT_TRUE(last == "[form]\r\nleft=200\r\ntop=-200\r\n" || last == "[form]\r\nleft=1000200\r\ntop=-1000200\r\n")
      << last;
}

}  // namespace
}  // namespace save_safety_test
