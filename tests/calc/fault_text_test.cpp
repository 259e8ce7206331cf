// SPDX-License-Identifier: MIT
#include "calc/fault_text.h"

#include <gtest/gtest.h>

namespace {

// Checks that FaultText adds a full stop only when the message's last byte is above '.' (0x2E),
// and leaves an empty message empty.
struct FullStopCase {
  const char* message;
  const char* shown;
};

// The last byte counts as unsigned: μ ends in a UTF-8 byte of 0x80 or more, so it gets a full
// stop.
constexpr FullStopCase kFullStopCases[] = {
    {"", ""},
    {"already ends.", "already ends."},
    {"closed (x)", "closed (x)"},
    {"trailing space ", "trailing space "},
    {"question?", "question?."},  // 0x3F
    {"dash -", "dash -"},
    {"line\n", "line\n"},
    {"slash /", "slash /."},  // 0x2F is the first byte that gets one
    {"ends in 7", "ends in 7."},
    {"ends in z", "ends in z."},
    {"Z", "Z."},
    {"ｵｰﾊﾞｰﾌﾛｰ ｴ", "ｵｰﾊﾞｰﾌﾛｰ ｴ."},
    {"0 による浮動小数点数除算", "0 による浮動小数点数除算."},
    {"μ", "μ."},
};

TEST(FaultText, AppendsAFullStopAfterCharactersAboveTheFullStop) {
  for (const FullStopCase& c : kFullStopCases) {
    EXPECT_EQ(calc::FaultText(c.message), c.shown) << '"' << c.message << '"';
  }
}

}  // namespace
