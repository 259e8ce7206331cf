// SPDX-License-Identifier: MIT
#include "arith/field_compute.h"

#include <gtest/gtest.h>

#include "arith/failures.h"

namespace arith {
namespace {

// One field to derive: `target` counts from 1 in the order roll diameter, core diameter, film
// thickness, film length, and `texts` holds the other three in that same order, the target left
// out.
struct Case {
  const char* name;
  int target;
  std::array<std::string_view, 3> texts;
  std::optional<std::string> result;  // nullopt: the field message
};

TEST(ComputeFieldText, ResultsAndTheFieldMessage) {
  const Case cases[] = {
      {"roll diameter", 1, {"76", "25", "3000"}, "318.23"},
      {"core diameter", 2, {"318.23", "25", "3000"}, "76.01"},
      {"film thickness", 3, {"318.23", "76", "3000"}, "25"},
      {"film length", 4, {"318.23", "76", "25"}, "3000.04"},
      {"all empty", 1, {"", "", ""}, std::nullopt},
      {"the field message as input", 1, {"76", "数値不正", "3000"}, std::nullopt},
      {"impossible", 3, {"76", "76", "1000"}, std::nullopt},
      {"two decimal marks", 1, {"1.2.3", "25", "3000"}, std::nullopt},
      // A bad text decides before the arithmetic: no fault for the zero.
      {"no number before a zero", 4, {"x", "76", "0"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ComputeFieldText(c.target, c.texts, '.'), c.result);
  }
}

TEST(ComputeFieldText, FaultsPropagate) {
  // The thickness is 0 while the diameters differ, so a nonzero area is divided by zero.
  EXPECT_THROW(ComputeFieldText(4, {"318.23", "76", "0"}, '.'), EZeroDivide);
  // The negative length makes the squared diameter 10² − 4 × 0.025 × 3000000 ÷ π, about −95393,
  // which has no square root.
  EXPECT_THROW(ComputeFieldText(1, {"10", "25", "-3000"}, '.'), EInvalidOp);
}

}  // namespace
}  // namespace arith
