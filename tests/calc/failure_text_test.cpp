// SPDX-License-Identifier: MIT
#include "calc/failure_text.h"

#include "arith/failures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct FullStopCase {
  const char* message;
  const char* shown;
};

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

// A failure of a class of its own, as a library might throw.
struct OutOfHandles : std::exception {
  const char* what() const noexcept override { return "out of handles"; }
};

struct FailureCase {
  const char* kind;
  std::exception_ptr failure;
  const char* fault_box;  // nullptr: no box
  const char* fatal;      // the application error box's text
};

// Every kind of failure and what both programs show for it (this table
// runs in the Linux build and, under Wine, in the Windows build).
TEST(FailureText, EveryKindOfFailureShowsOneText) {
  const FailureCase cases[] = {
      {"arithmetic fault", std::make_exception_ptr(arith::EZeroDivide()), "0 による浮動小数点数除算.",
       "EZeroDivide: 0 による浮動小数点数除算"},
      {"overflow", std::make_exception_ptr(arith::EOverflow()), "浮動小数点数のｵｰﾊﾞｰﾌﾛｰ.",
       "EOverflow: 浮動小数点数のｵｰﾊﾞｰﾌﾛｰ"},
      {"settings file", std::make_exception_ptr(arith::Exception("C:\\ro\\tavoline32.ini に書き込めません")),
       "C:\\ro\\tavoline32.ini に書き込めません.", "Exception: C:\\ro\\tavoline32.ini に書き込めません"},
      {"standard exception", std::make_exception_ptr(std::runtime_error("no window")), "no window.",
       "std::runtime_error: no window"},
      {"exception of its own class", std::make_exception_ptr(OutOfHandles()), "out of handles.",
       "(anonymous namespace)::OutOfHandles: out of handles"},
      {"no known class", std::make_exception_ptr(42), "不明な例外.", "unknown: 不明な例外"},
      {"abort", std::make_exception_ptr(arith::EAbort()), nullptr, "EAbort: Operation aborted"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::optional<std::string> shown = calc::FaultBoxText(c.failure);
    if (c.fault_box == nullptr) {
      EXPECT_FALSE(shown);
    } else {
      ASSERT_TRUE(shown);
      EXPECT_EQ(*shown, c.fault_box);
    }
    EXPECT_EQ(calc::FatalText(c.failure), c.fatal);
  }
  EXPECT_FALSE(calc::FaultBoxText(nullptr)) << "no failure, no box";
}

}  // namespace
