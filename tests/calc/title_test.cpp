// SPDX-License-Identifier: MIT
// How the title rule splits a path; the platforms' own lower-case mappings
// run the rows of title_cases.h in tests/shell and tests/win32.
#include "calc/application_title.h"

#include <gtest/gtest.h>

namespace {

// Marks the part that the rule hands to the platform's lower case.
std::string Marked(std::string_view text) { return "[" + std::string(text) + "]"; }

TEST(TitleFromPath, HandsAllButTheFirstCharacterToTheLowerCase) {
  const std::pair<const char*, const char*> rows[] = {
      {R"(C:\Tools\ROLLWIND.EXE)", "R[OLLWIND]"},
      {"/opt/ÉCRAN.bin", "É[CRAN]"},   // the first character is two bytes
      {"/opt/算", "算[]"},
      {"/opt/.hidden", ""},
      {"", ""},
  };
  for (const auto& [path, title] : rows) EXPECT_EQ(calc::TitleFromPath(path, Marked), title) << path;
}

}  // namespace
