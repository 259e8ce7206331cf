// SPDX-License-Identifier: MIT
#include "shell/application_title.h"

#include "settings/settings_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TitleCase {
  const char* path;
  const char* title;
};

constexpr TitleCase kTitleCases[] = {
    {R"(C:\Tools\ROLLWIND.EXE)", "Rollwind"},
    {R"(D:\Apps\Winder.Tool.exe)", "Winder"},  // cut at the first '.'
    {"/usr/bin/tavoline32", "tavoline32"},  // the first character keeps its case
    {"/opt/x/RollWind", "Rollwind"},                 // no '.': taken whole
    {"/home/a.b/CALC", "Calc"},                      // a '.' in a folder is not looked at
    {"/opt/mixed\\dir/WINDER", "Winder"},            // the last separator of either kind
    {"/opt/ÉCRAN.bin", "Écran"},                     // lower case beyond ASCII
    {"/opt/élan", "élan"},                           // the first character keeps its case
    {"/opt/ﾛｰﾙ計算.exe", "ﾛｰﾙ計算"},
    {"NOSEPARATOR.EXE", "Noseparator"},
    {"/opt/.hidden", ""},
};

TEST(TitleFromPath, FollowsTheNamingRule) {
  for (const TitleCase& c : kTitleCases) {
    EXPECT_EQ(shell::TitleFromPath(c.path), QString::fromUtf8(c.title)) << c.path;
  }
}

TEST(TitleFromPath, LooksAtTheFirst255BytesOnly) {
  const std::string folder = "/" + std::string(250, 'd') + "/";  // 252 bytes
  EXPECT_EQ(shell::TitleFromPath(folder + "ROLLWIND.EXE"), "Rol");
}

TEST(TitleFromPath, NeverCutsACharacterInHalf) {
  // 253 bytes before the name: the 3-byte "算" would straddle byte 255.
  const std::string path = "/" + std::string(251, 'd') + "/" + "算X";
  EXPECT_EQ(shell::TitleFromPath(path), "");
  EXPECT_EQ(shell::TitleFromPath("/" + std::string(250, 'd') + "/算X"), "算");
}

TEST(ApplicationTitle, IsTheTitleOfTheRunningExecutable) {
  EXPECT_EQ(shell::ApplicationTitle(), "shell_tests");
}

}  // namespace
