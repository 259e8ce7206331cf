// SPDX-License-Identifier: MIT
#include "settings/file_replace.h"

#include "tests/settings/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using settings_test::FolderNames;
using settings_test::TempFolder;

// A rename would happily put a file in place of a pipe or a device node that
// a link points to; only regular files may be replaced.
TEST(ReplaceFileContentTest, PipeIsNotReplaced) {
  const TempFolder folder;
  const std::string pipe = folder / "settings.ini";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_FALSE(settings::ReplaceFileContent(pipe, "[form]\r\n"));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_EQ(FolderNames(folder.path()), std::set<std::string>{"settings.ini"});
}

}  // namespace
