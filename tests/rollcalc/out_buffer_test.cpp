// SPDX-License-Identifier: MIT
// The output buffer: bytes arrive in order whether they fit the room left,
// the whole buffer, or neither (Room then grows it, so that a writer can
// always put a row in one piece).
#include "rollcalc/out_buffer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Written(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string bytes;
  for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
  return bytes;
}

TEST(OutBuffer, RoomBeyondTheBufferGrowsIt) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  {
    rollcalc::OutBuffer out(fileno(file), 8);
    out.Append("abc");
    const std::string row(20, 'r');
    char* p = out.Room(row.size());  // more than the whole buffer
    row.copy(p, row.size());
    out.Commit(row.size());
    out.Append(std::string(30, 'x'));  // written directly
    out.Append('z');
    out.Flush();
    EXPECT_EQ(out.error(), 0);
  }
  EXPECT_EQ(Written(file), "abc" + std::string(20, 'r') + std::string(30, 'x') + "z");
  std::fclose(file);
}

}  // namespace
