// SPDX-License-Identifier: MIT
#include "shell/application_title.h"

#include "settings/settings_path.h"
#include "tests/calc/title_cases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the title made from a path against the shared cases, then the running program's own
// title.
TEST(TitleFromPath, FollowsTheNamingRule) {
  for (const TitleCase& c : TitleCases()) {
    EXPECT_EQ(shell::TitleFromPath(c.path), QString::fromStdString(c.title)) << c.path;
  }
}

TEST(ApplicationTitle, IsTheTitleOfTheRunningExecutable) {
  // Holds only while the test program's file is named shell_tests.
  EXPECT_EQ(shell::ApplicationTitle(), "shell_tests");
}

}  // namespace
