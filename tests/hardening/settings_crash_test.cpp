// SPDX-License-Identifier: MIT
// A program killed at any moment while it saves the window position must
// leave the settings file whole: every other line byte for byte, the
// [form] section with both keys holding integers of one and the same save
// (never one save's left with another's top), and at most one temporary
// file beside it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "settings/ini_integer.h"
#include "tests/settings/temp_folder.h"

namespace {

using settings_test::FolderNames;
using settings_test::ReadBytes;
using settings_test::TempFolder;
using settings_test::WriteBytes;

// The file as a user left it; the writer changes only lines 5 and 7.
const std::vector<std::string> kLines = {
    "; tavoline32 settings",   "[colors]", "back=silver",  "", "[form]",
    "left=207",                "; kept comment", "top=142", "width=312",
    "[extra]",                 "left=1",   "top=2",
};
constexpr std::size_t kLeftLine = 5;
constexpr std::size_t kTopLine = 7;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A plain decimal integer, as the program writes it.
bool IsWrittenInteger(const std::string& value) {
  if (value.empty() || value.size() > 11) return false;
  const std::string digits = value[0] == '-' ? value.substr(1) : value;
  return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos &&
         std::to_string(settings::ParseIniInteger(value, 0)) == value;
}

void ExpectWhole(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "a line without its CR LF at the end:\n" << text;
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), kLines.size()) << text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == kLeftLine || i == kTopLine) {
      const std::string key = i == kLeftLine ? "left=" : "top=";
      ASSERT_EQ(lines[i].substr(0, key.size()), key) << text;
      ASSERT_TRUE(IsWrittenInteger(lines[i].substr(key.size()))) << text;
    } else {
      ASSERT_EQ(lines[i], kLines[i]) << text;
    }
  }
  // The file as the user left it, or one save's pair (settings_writer.cpp).
  const std::int64_t left = settings::ParseIniInteger(lines[kLeftLine].substr(5), 0);
  const std::int64_t top = settings::ParseIniInteger(lines[kTopLine].substr(4), 0);
  const bool untouched = left == 207 && top == 142;
  ASSERT_TRUE(untouched || left == -top * 7919 - 400000) << "left and top of different saves:\n" << text;
}

// Starts the writer and returns its process id once it has begun saving.
// posix_spawn, not fork: this test process is large, and copying it three
// hundred times would cost more than the writes.
pid_t StartWriter(const std::string& path) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
  const std::string writer = SETTINGS_WRITER;
  char* argv[] = {const_cast<char*>(writer.c_str()), const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(ready[1]);
  char byte = 0;
  const bool started = pid > 0 && read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  if (!started && pid > 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
  }
  return pid;
}

// Kills `writers` running together, after a random 0 to 5 ms; false when one
// of them had ended by itself (a failed write, a sanitizer report).
bool KillWriters(std::vector<pid_t> writers, std::mt19937& random) {
  usleep(random() % 5001);
  bool allKilled = true;
  for (const pid_t pid : writers) {
    kill(pid, SIGKILL);
    int status = 0;
    allKilled &= waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }
  return allKilled;
}

class SettingsCrashTest : public testing::Test {
 protected:
  void SetUp() override { WriteBytes(path_, Joined(kLines)); }

  // Runs `rounds` rounds (at most 30 s) of `copies` writers started together
  // and killed, checking the file and the folder after each.
  void KillRounds(int rounds, int copies) {
    std::mt19937 random(11);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int round = 0;
    for (; round < rounds && std::chrono::steady_clock::now() < deadline; ++round) {
      std::vector<pid_t> writers;
      for (int i = 0; i < copies; ++i) {
        writers.push_back(StartWriter(path_));
        ASSERT_GT(writers.back(), 0) << "a writer did not start";
      }
      ASSERT_TRUE(KillWriters(writers, random)) << "a writer ended by itself in round " << round;
      ExpectWhole(ReadBytes(path_));
      if (testing::Test::HasFatalFailure()) return;
      std::set<std::string> others = FolderNames(folder_.path());
      others.erase("tavoline32.ini");
      ASSERT_LE(others.size(), 1u) << "temporary files pile up after " << round + 1 << " kills";
    }
    RecordProperty("rounds", round);
  }

  TempFolder folder_;
  const std::string path_ = folder_ / "tavoline32.ini";
};

TEST_F(SettingsCrashTest, KilledWriterLeavesTheFileWhole) { KillRounds(300, 1); }

// Two copies of the program saving at once share the one temporary file.
TEST_F(SettingsCrashTest, TwoKilledWritersLeaveTheFileWhole) { KillRounds(60, 2); }

}  // namespace
