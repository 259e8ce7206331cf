// SPDX-License-Identifier: MIT
#include "arith/field_compute.h"

#include <gtest/gtest.h>

#include "arith/failures.h"

namespace arith {
namespace {

struct Case {
  int target;
  std::array<std::string_view, 3> texts;
  std::optional<std::string> result;  // nullopt: the field message
};

TEST(ComputeFieldText, ResultsAndTheFieldMessage) {
  const Case cases[] = {
      {1, {"76", "25", "3000"}, "318.23"},
      {2, {"318.23", "25", "3000"}, "76.01"},
      {3, {"318.23", "76", "3000"}, "25"},
      {4, {"318.23", "76", "25"}, "3000.04"},
      {1, {"", "", ""}, std::nullopt},
      {1, {"76", "数値不正", "3000"}, std::nullopt},
      {3, {"76", "76", "1000"}, std::nullopt},  // impossible
      {1, {"1.2.3", "25", "3000"}, std::nullopt},
      // A bad text decides before the arithmetic: no fault for the zero.
      {4, {"x", "76", "0"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(ComputeFieldText(c.target, c.texts, '.'), c.result);
  }
}

TEST(ComputeFieldText, FaultsPropagate) {
  EXPECT_THROW(ComputeFieldText(4, {"318.23", "76", "0"}, '.'), EZeroDivide);
  EXPECT_THROW(ComputeFieldText(1, {"10", "25", "-3000"}, '.'), EInvalidOp);
}

}  // namespace
}  // namespace arith
