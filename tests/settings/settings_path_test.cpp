// SPDX-License-Identifier: MIT
#include "settings/settings_path.h"
#include "tests/settings/settings_path_cases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Checks how the settings path follows from the executable's path, using the posix column of the
// shared rows, and how the program finds its own path.
class SettingsPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(SettingsPathTest, ReplacesLastExtensionOfFileName) {
  EXPECT_EQ(settings::SettingsPath(GetParam().executable), GetParam().posix);
}

INSTANTIATE_TEST_SUITE_P(Examples, SettingsPathTest, testing::ValuesIn(kPathCases));

TEST(ExecutablePathTest, IsTheAbsolutePathOfThisTest) {
  const std::string path = settings::ExecutablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  // This holds only while the test program's file is named settings_test.
  EXPECT_TRUE(path.ends_with("/settings_test")) << path;
}

// Linux adds " (deleted)" to the reported path of a running program whose file was removed.
TEST(ExecutablePlaceTest, TakesOffTheMarkOfARemovedFile) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "executable-place-test";
  std::filesystem::create_directories(folder);
  const std::string removed = (folder / "tavoline32").string();
  const std::string named = (folder / "odd (deleted)").string();
  // This file must exist: the same ending is part of a real name here and has to stay, while
  // `removed` is never created.
  std::ofstream(named) << "";
  EXPECT_EQ(settings::ExecutablePlace(removed + " (deleted)"), removed);
  EXPECT_EQ(settings::ExecutablePlace(named), named) << "a file of that very name";
  EXPECT_EQ(settings::ExecutablePlace(removed), removed);
  std::filesystem::remove_all(folder);
}

}  // namespace
