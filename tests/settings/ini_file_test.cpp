// SPDX-License-Identifier: MIT
#include "settings/ini_file.h"
#include "settings/write_error.h"

#include "tests/settings/child_process.h"
#include "tests/settings/temp_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

namespace {

using settings_test::FolderNames;
using settings_test::ReadBytes;
using settings_test::RunInChild;
using settings_test::TempFolder;
using settings_test::WriteBytes;

// Checks reading and saving form/left and form/top through settings::TIniFile on real files in a
// temporary folder. Read cases first lay something at the path, from plain text to a pipe, and
// expect the value or kUnset. Write cases compare the file byte for byte, and many also compare
// mode bits or the names in the folder, where a forgotten temporary file would show as an extra
// name. Cases that need a size limit or another user's permissions save in a forked child, which
// reports a SaveOutcome as its exit code.
constexpr std::int32_t kUnset = -1;

std::string WriteFailure(const std::string& path) { return path + " に書き込めません"; }

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  // ASSERT_EQ cannot be used in a function that returns a value, so a failed stat is recorded here
  // and the zeroed struct then yields mode 0.
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  // The mask drops the file type bits, so a regular file's 0100644 compares equal to 0644.
  return info.st_mode & 07777;
}

void MakeFolder(const std::string& path) { std::filesystem::create_directory(path); }

// What a save of form/left and form/top did, as the child process reports it.
enum SaveOutcome { kSaved = 0, kFailedWithPathText = 1, kFailedOtherwise = 2 };

// The result is a plain int so that it can travel as a child's exit code, where a gtest failure
// would be lost. When the first write throws, the second is not tried.
int SaveFormPosition(const std::string& path, std::int32_t left, std::int32_t top) {
  try {
    settings::TIniFile ini(path);
    ini.WriteInteger("form", "left", left);
    ini.WriteInteger("form", "top", top);
    return kSaved;
  } catch (const settings::WriteError& e) {
    return std::string(e.what()) == WriteFailure(path) ? kFailedWithPathText : kFailedOtherwise;
  }
}

class IniFileTest : public testing::Test {
 protected:
  // Opens a new TIniFile for each call, so a check after a save does not depend on the object that
  // did the saving.
  std::int32_t ReadLeft() const { return settings::TIniFile(path_).ReadInteger("form", "left", kUnset); }
  void Save(std::int32_t left, std::int32_t top) const {
    settings::TIniFile ini(path_);
    ini.WriteInteger("form", "left", left);
    ini.WriteInteger("form", "top", top);
  }
  // Saving fails with the path in the text and leaves `expectedBytes` and
  // no other file behind.
  void ExpectSaveRefused(const std::string& expectedBytes) const {
    const std::set<std::string> namesBefore = FolderNames(folder_.path());
    try {
      Save(300, 50);
      // This failure is not fatal, so the bytes and names below are still compared after a save
      // that wrongly succeeded.
      ADD_FAILURE() << "save did not fail";
    } catch (const settings::WriteError& e) {
      EXPECT_EQ(std::string(e.what()), WriteFailure(path_));
    }
    EXPECT_EQ(ReadBytes(path_), expectedBytes);
    EXPECT_EQ(FolderNames(folder_.path()), namesBefore);
  }

  TempFolder folder_;
  // Built from folder_, which therefore has to be declared before it.
  const std::string path_ = folder_ / "tavoline32.ini";
};

// --- Reading ---------------------------------------------------------------

struct ReadCase {
  // Becomes part of the test's name, so it must be unique among the rows and made of letters,
  // digits or underscores.
  const char* name;
  std::function<void(const std::string& path)> prepare;
  std::int32_t left;
};

// IniFileTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class IniFileReadTest : public IniFileTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(IniFileReadTest, ReadsLeftOrFallsBack) {
  GetParam().prepare(path_);
  EXPECT_EQ(ReadLeft(), GetParam().left);
}

std::string Noise(std::size_t size) {
  // The fixed seed gives the same bytes on each run, so the expected fallback cannot change from
  // one run to the next.
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

// One round adds 49 bytes, so the loop stops after 1,020,409 rounds at 50,000,041 bytes. The
// padding holds a left key under [pad] each time, so a reader that ignored sections would stop
// there and never reach the 77 in the tail.
std::string HugeText(const std::string& tail) {
  std::string text;
  text.reserve(50'000'000 + tail.size());
  while (text.size() < 50'000'000) text += "[pad]\r\nleft=1 ; padding padding padding padding\r\n";
  return text + tail;
}

// HandEdited yields 100 from 0x64 despite the different letter case and blanks, while 100px is no
// number at all. The pipe has no writer, so a plain blocking open for reading would hang the test
// instead of giving the fallback.
INSTANTIATE_TEST_SUITE_P(
    Tolerance, IniFileReadTest,
    testing::Values(
        ReadCase{"Plain", [](const std::string& p) { WriteBytes(p, "[form]\r\nleft=207\r\n"); }, 207},
        ReadCase{"HandEdited",
                 [](const std::string& p) { WriteBytes(p, "; mine\n[FORM]\n  Left =  0x64 \n"); }, 100},
        ReadCase{"NotANumber", [](const std::string& p) { WriteBytes(p, "[form]\nleft=100px\n"); }, kUnset},
        ReadCase{"MissingFile", [](const std::string&) {}, kUnset},
        ReadCase{"MissingKey", [](const std::string& p) { WriteBytes(p, "[form]\r\ntop=5\r\n"); }, kUnset},
        ReadCase{"Folder", [](const std::string& p) { MakeFolder(p); }, kUnset},
        ReadCase{"DanglingLink", [](const std::string& p) { std::filesystem::create_symlink("gone.ini", p); },
                 kUnset},
        ReadCase{"LinkToFile",
                 [](const std::string& p) {
                   WriteBytes(p + ".real", "[form]\r\nleft=-5\r\n");
                   std::filesystem::create_symlink(p + ".real", p);
                 },
                 -5},
        ReadCase{"Pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, kUnset},
        ReadCase{"Binary", [](const std::string& p) { WriteBytes(p, Noise(1 << 16)); }, kUnset},
        ReadCase{"Huge", [](const std::string& p) { WriteBytes(p, HugeText("")); }, kUnset},
        ReadCase{"HugeWithSectionAtEnd",
                 [](const std::string& p) { WriteBytes(p, HugeText("[form]\r\nleft=77\r\n")); }, 77}),
    [](const testing::TestParamInfo<ReadCase>& row) { return row.param.name; });

TEST_F(IniFileTest, ReadStringGivesFallbackOnlyWhenKeyMissing) {
  // A key with nothing after the equals sign is present, so its empty value wins over the
  // fallback; top is absent and gets "none".
  WriteBytes(path_, "[form]\r\nleft=\r\n");
  const settings::TIniFile ini(path_);
  EXPECT_EQ(ini.ReadString("form", "left", "none"), "");
  EXPECT_EQ(ini.ReadString("form", "top", "none"), "none");
  EXPECT_EQ(ini.FileName(), path_);
}

// --- Writing ---------------------------------------------------------------

TEST_F(IniFileTest, FirstSaveCreatesThreeLines) {
  // The mask is fixed so that the 0644 expected below does not depend on the caller's environment.
  // It belongs to the whole process, hence the restore right after the save.
  const mode_t oldMask = umask(022);
  Save(207, 142);
  umask(oldMask);
  EXPECT_EQ(ReadBytes(path_), "[form]\r\nleft=207\r\ntop=142\r\n");
  EXPECT_EQ(ModeOf(path_), 0644u);
  EXPECT_EQ(FolderNames(folder_.path()), std::set<std::string>{"tavoline32.ini"});
}

TEST_F(IniFileTest, SaveKeepsOtherSectionsCommentsAndOddLines) {
  WriteBytes(path_,
             "; window position\r\n[other]\r\nleft=1\r\n\r\n[Form]\r\nLeft = 5  \r\n; note\r\nodd line\r\n"
             "\r\n[last]\r\ny=2");
  // Only the 5 changes in the left line, whose trailing blanks stay. The new top line goes after
  // the last key line of [Form], ahead of the note and the odd line.
  Save(300, -50);
  EXPECT_EQ(ReadBytes(path_),
            "; window position\r\n[other]\r\nleft=1\r\n\r\n[Form]\r\nLeft = 300  \r\ntop=-50\r\n; note\r\n"
            "odd line\r\n\r\n[last]\r\ny=2");
  EXPECT_EQ(ReadLeft(), 300);
  EXPECT_EQ(settings::TIniFile(path_).ReadInteger("form", "top", kUnset), -50);
}

TEST_F(IniFileTest, SaveIntoLfOnlyFileUsesLf) {
  WriteBytes(path_, "[a]\nk=v");
  Save(207, 142);
  EXPECT_EQ(ReadBytes(path_), "[a]\nk=v\n[form]\nleft=207\ntop=142\n");
}

TEST_F(IniFileTest, SaveWritesPlainDecimal) {
  WriteBytes(path_, "[form]\r\nleft=0x64\r\ntop=+7\r\n");
  // Written as a subtraction because the literal 2147483648 does not fit in a 32-bit int.
  Save(-2147483647 - 1, 0);
  EXPECT_EQ(ReadBytes(path_), "[form]\r\nleft=-2147483648\r\ntop=0\r\n");
  // The read rule admits magnitudes up to 2147483647 only.
  EXPECT_EQ(ReadLeft(), kUnset);
}

// Notepad saves UTF-8 with a byte order mark before the first section: the
// position is read from that section and saved into it, mark and all.
TEST_F(IniFileTest, FileWithByteOrderMarkKeepsItsOneSection) {
  WriteBytes(path_, "\xEF\xBB\xBF[form]\r\nleft=30\r\ntop=40\r\n[other]\r\nk=v\r\n");
  EXPECT_EQ(ReadLeft(), 30);
  Save(207, 142);
  EXPECT_EQ(ReadBytes(path_), "\xEF\xBB\xBF[form]\r\nleft=207\r\ntop=142\r\n[other]\r\nk=v\r\n");
}

TEST_F(IniFileTest, SaveKeepsPermissionBits) {
  WriteBytes(path_, "[form]\r\nleft=1\r\n");
  // Unlike the 0644 a new file gets under a 022 mask, 0640 would be visibly lost if the save did
  // not carry the old bits over.
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  Save(2, 3);
  EXPECT_EQ(ModeOf(path_), 0640u);
  EXPECT_EQ(ReadBytes(path_), "[form]\r\nleft=2\r\ntop=3\r\n");
}

TEST_F(IniFileTest, ReadOnlyFileIsNotChanged) {
  const std::string before = "[form]\r\nleft=1\r\n";
  WriteBytes(path_, before);
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  // The save runs in the test process itself. Under root the kernel would allow the write, so
  // there the refusal has to come from the mode bits.
  ExpectSaveRefused(before);
  EXPECT_EQ(ModeOf(path_), 0444u);
}

TEST_F(IniFileTest, FolderInPlaceOfFileIsNotReplaced) {
  MakeFolder(path_);
  EXPECT_EQ(SaveFormPosition(path_, 1, 2), kFailedWithPathText);
  EXPECT_TRUE(std::filesystem::is_directory(path_));
  EXPECT_EQ(FolderNames(folder_.path()), std::set<std::string>{"tavoline32.ini"});
}

TEST_F(IniFileTest, PipeInPlaceOfFileIsNotReplaced) {
  ASSERT_EQ(mkfifo(path_.c_str(), 0644), 0);
  EXPECT_EQ(SaveFormPosition(path_, 1, 2), kFailedWithPathText);
  EXPECT_TRUE(std::filesystem::is_fifo(path_));
}

TEST_F(IniFileTest, LinkIsWrittenThroughToItsTarget) {
  // tavoline32.ini -> hop.ini -> data/real.ini, relative links.
  MakeFolder(folder_ / "data");
  const std::string real = folder_ / "data/real.ini";
  WriteBytes(real, "[x]\r\ny=1\r\n");
  // A relative target is resolved from the folder that holds the link, not from the working
  // directory of the test.
  std::filesystem::create_symlink("data/real.ini", folder_ / "hop.ini");
  std::filesystem::create_symlink("hop.ini", path_);
  Save(207, 142);
  EXPECT_EQ(ReadBytes(real), "[x]\r\ny=1\r\n[form]\r\nleft=207\r\ntop=142\r\n");
  EXPECT_EQ(std::filesystem::read_symlink(path_), "hop.ini");
  EXPECT_EQ(std::filesystem::read_symlink(folder_ / "hop.ini"), "data/real.ini");
  EXPECT_EQ(FolderNames(folder_.path()), (std::set<std::string>{"data", "hop.ini", "tavoline32.ini"}));
  // A temporary file left beside the target would not appear in the outer folder's names, so this
  // folder is checked too.
  EXPECT_EQ(FolderNames(folder_ / "data"), std::set<std::string>{"real.ini"});
}

TEST_F(IniFileTest, DanglingLinkGetsItsTargetCreated) {
  MakeFolder(folder_ / "data");
  std::filesystem::create_symlink(folder_ / "data/real.ini", path_);
  Save(1, 2);
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
  EXPECT_EQ(ReadBytes(folder_ / "data/real.ini"), "[form]\r\nleft=1\r\ntop=2\r\n");
}

TEST_F(IniFileTest, LoopOfLinksFails) {
  std::filesystem::create_symlink("other.ini", path_);
  std::filesystem::create_symlink("tavoline32.ini", folder_ / "other.ini");
  EXPECT_EQ(SaveFormPosition(path_, 1, 2), kFailedWithPathText);
  EXPECT_EQ(FolderNames(folder_.path()), (std::set<std::string>{"other.ini", "tavoline32.ini"}));
}

TEST_F(IniFileTest, FailedWriteKeepsOldFileAndLeavesNoTemporary) {
  // A file size limit makes the write of the new content fail part way.
  const std::string before = "[form]\r\nleft=1\r\n";
  WriteBytes(path_, before);
  const int outcome = RunInChild(
      [this] {
        // By default this signal kills the process when the limit is passed; once ignored, the
        // write returns an error that the save can report.
        signal(SIGXFSZ, SIG_IGN);
        // Eight bytes are just enough for "[form]\r\n", while the text with left=300 needs 18. The
        // limit and the signal setting die with the child.
        const rlimit limit{8, 8};
        // 99 is no SaveOutcome, so a limit that could not be set fails the check below instead of
        // passing for a refused save.
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 99;
        return SaveFormPosition(path_, 300, 50);
      },
      false);
  EXPECT_EQ(outcome, kFailedWithPathText);
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_EQ(FolderNames(folder_.path()), std::set<std::string>{"tavoline32.ini"});
}

// --- Writing as an unprivileged user ---------------------------------------

// The permission cases need a user whom permissions bind; as root the test
// runs them as "nobody".
class IniFileAsUserTest : public IniFileTest {
 protected:
  // Lets the other user enter the folder and reach the file, but not create or rename anything in
  // it.
  void SetUp() override { ASSERT_EQ(chmod(folder_.path().c_str(), 0755), 0); }
  // The switch to "nobody" happens only under root. Otherwise the child stays the test's own user,
  // who owns the folder and the files.
  int SaveAsUser() const {
    return RunInChild([this] { return SaveFormPosition(path_, 300, 50); }, true);
  }
};

TEST_F(IniFileAsUserTest, FileTheUserCannotWriteIsNotReplaced) {
  // The folder would let a rename replace the file; the file itself says no.
  ASSERT_EQ(chmod(folder_.path().c_str(), 0777), 0);
  const std::string before = "[form]\r\nleft=1\r\n";
  WriteBytes(path_, before);
  ASSERT_EQ(chmod(path_.c_str(), 0644), 0);
  // Without root the child owns the file, and 0644 would let it write, so the owner's write bit
  // has to go as well.
  if (geteuid() != 0) {
    ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  }
  EXPECT_EQ(SaveAsUser(), kFailedWithPathText);
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_EQ(FolderNames(folder_.path()), std::set<std::string>{"tavoline32.ini"});
}

TEST_F(IniFileAsUserTest, MissingFileInFolderTheUserCannotWrite) {
  ASSERT_EQ(chmod(folder_.path().c_str(), 0555), 0);
  EXPECT_EQ(SaveAsUser(), kFailedWithPathText);
  EXPECT_TRUE(FolderNames(folder_.path()).empty());
}

// The folder (mode 0755) is writable by its owner, not by this user, and the
// file is shared with every user on purpose.
TEST_F(IniFileAsUserTest, WritableFileInFolderTheUserCannotWriteIsWrittenInPlace) {
  // The old values are longer than the new ones: 300 saves seven bytes and 50 eight. A rewrite in
  // place that did not shorten the file would leave old bytes after the tail comment.
  WriteBytes(path_, "[form]\r\nleft=1234567890\r\ntop=1234567890\r\n; tail\r\n");
  ASSERT_EQ(chmod(path_.c_str(), 0666), 0);
  EXPECT_EQ(SaveAsUser(), kSaved);
  EXPECT_EQ(ReadBytes(path_), "[form]\r\nleft=300\r\ntop=50\r\n; tail\r\n");
  EXPECT_EQ(FolderNames(folder_.path()), std::set<std::string>{"tavoline32.ini"});
}

// A folder without any write permission bit was made read-only by its
// owner: its settings file stays as it is, whoever saves. A writable file is
// not rewritten in place there, and root, whom permissions do not bind,
// renames nothing into it.
TEST_F(IniFileAsUserTest, ReadOnlyFolderKeepsItsFile) {
  struct Case {
    const char* name;
    bool asNobody;  // else as the test's own user, the folder's owner
    bool fileThere;
  };
  const Case cases[] = {
      {"writable file, saved by another user", true, true},
      {"writable file, saved by the folder's owner", false, true},
      {"no file, saved by the folder's owner", false, false},
  };
  const std::string before = "[form]\r\nleft=1\r\ntop=2\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path_);
    if (c.fileThere) {
      WriteBytes(path_, before);
      ASSERT_EQ(chmod(path_.c_str(), 0666), 0);
    }
    // Set only after the file is in place, since an owner other than root could not create it in a
    // folder of mode 0555.
    ASSERT_EQ(chmod(folder_.path().c_str(), 0555), 0);
    EXPECT_EQ(RunInChild([this] { return SaveFormPosition(path_, 300, 50); }, c.asNobody), kFailedWithPathText);
    // Makes the folder writable again for the next round's remove and write. The check above is an
    // EXPECT so that this line is reached even when it fails.
    ASSERT_EQ(chmod(folder_.path().c_str(), 0755), 0);
    if (c.fileThere) {
      EXPECT_EQ(ReadBytes(path_), before);
      EXPECT_EQ(FolderNames(folder_.path()), std::set<std::string>{"tavoline32.ini"});
    } else {
      EXPECT_TRUE(FolderNames(folder_.path()).empty());
    }
  }
}

TEST_F(IniFileAsUserTest, WritableFileTheUserCannotReadIsNotWiped) {
  const std::string before = "[keep]\r\nthis=1\r\n";
  WriteBytes(path_, before);
  // Write permission without read permission: a save that took the unreadable file for an empty
  // one could still write, and would lose [keep].
  ASSERT_EQ(chmod(path_.c_str(), 0222), 0);
  const int readOutcome = RunInChild(
      [this] { return settings::TIniFile(path_).ReadInteger("keep", "this", 42) == 42 ? 0 : 1; }, true);
  EXPECT_EQ(readOutcome, 0);
  EXPECT_EQ(SaveAsUser(), kFailedWithPathText);
  ASSERT_EQ(chmod(path_.c_str(), 0644), 0);  // so that a test run by the file's owner can look
  EXPECT_EQ(ReadBytes(path_), before);
}

}  // namespace
