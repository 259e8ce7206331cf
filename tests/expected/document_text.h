// SPDX-License-Identifier: MIT
// The project's documents (README.md, the manual pages) as the tests that
// check them against the program's tables read them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace test_documents {

// The whole file; a file that cannot be read fails the test that asked.
inline std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs of blanks and line ends as one space, so that a sentence or a list
// may wrap.
inline std::string Flat(std::string_view text) {
  std::string flat;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (blank && (flat.empty() || flat.back() == ' ')) continue;
    flat += blank ? ' ' : c;
  }
  return flat;
}

}  // namespace test_documents
