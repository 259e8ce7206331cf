// SPDX-License-Identifier: MIT
#include "arith/value_range.h"

#include <gtest/gtest.h>

#include "arith/decimal_text.h"
#include "arith/failures.h"
#include "arith/x87_steps.h"

namespace arith {
namespace {

// Checks how many rows a FROM, TO, STEP range gives and which value each row holds. The first test
// parses three decimal texts and expects either a count or the reason for a refusal; the second
// goes from a row's index to its value, its text and its overflow.
struct RangeCase {
  const char* from;
  const char* to;
  const char* step;
  std::variant<std::uint32_t, RangeRefusal> rows;
};

TEST(ValueRange, CountsRowsOrRefuses) {
  // Both ends count: 100 to 820 by 50 is 14.4 steps, so 14 whole steps and 15 rows. A million rows
  // still pass; 1 to 1000001 is refused.
  const RangeCase cases[] = {
      {"100", "800", "50", 15u},
      {"800", "100", "-50", 15u},
      {"100", "820", "50", 15u},   // the last step stops short of TO
      {"0.1", "0.3", "0.1", 3u},   // 0.3 - 0.1 is a little below 2 steps
      {"0", "1", "0.1", 11u},
      {"5", "5", "1", 1u},
      {"5", "5", "-1", 1u},
      {"1", "1000000", "1", 1000000u},
      {"0", "0.999999", "0.000001", 1000000u},
      {"5", "5", "0", RangeRefusal::ZeroStep},
      {"100", "800", "0", RangeRefusal::ZeroStep},
      {"100", "800", "-0", RangeRefusal::ZeroStep},
      {"100", "800", "-50", RangeRefusal::WrongSign},
      {"800", "100", "50", RangeRefusal::WrongSign},
      {"1", "1000001", "1", RangeRefusal::TooManyRows},
      {"0", "1", "0.000001", RangeRefusal::TooManyRows},
      {"0", "1e4932", "1e-4932", RangeRefusal::TooManyRows},   // the quotient overflows
      {"-1e4932", "1e4932", "1", RangeRefusal::TooManyRows},   // the span overflows
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + ":" + c.to + ":" + c.step);
    EXPECT_EQ(CountRangeRows(ParseDecimal(c.from, '.'), ParseDecimal(c.to, '.'), ParseDecimal(c.step, '.')),
              c.rows);
    // Even the rows that overflow must leave no fault bit in the x87 status word.
    EXPECT_EQ(x87::Status() & x87::kFaults, 0);
  }
}

TEST(ValueRange, RowValueIsFromPlusIndexTimesStep) {
  // The index starts at 0, so row 14 is the fifteenth: 100 + 14 * 50 = 800.
  EXPECT_EQ(RangeValue(100, 50, 14), 800.0L);
  EXPECT_EQ(RangeValue(800, -50, 14), 100.0L);
  const long double tenth = ParseDecimal("0.1", '.');
  EXPECT_EQ(RangeValue(tenth, tenth, 2), tenth + 2 * tenth);
  EXPECT_EQ(FormatDecimal(RangeValue(tenth, tenth, 2), '.'), "0.3");
  // The sum, 2e4932, is beyond the largest 80-bit long double, about 1.19e4932.
  EXPECT_THROW(RangeValue(ParseDecimal("1e4932", '.'), ParseDecimal("1e4932", '.'), 1), EOverflow);
}

}  // namespace
}  // namespace arith
