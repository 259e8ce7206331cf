// SPDX-License-Identifier: MIT
// One compute request: the target and the three other field texts in, the
// target field's text or the fault box text out.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rollcalc {

struct RequestOutcome {
  bool fault = false;  // an arithmetic fault: text is the fault box text
  std::string text;    // otherwise the target field's new text
};

// `target` is 1 to 4; the texts have the decimal mark `mark`. After a fault
// the floating-point unit is back in its start state, so the next request
// computes as the first did.
RequestOutcome ComputeRequest(int target, const std::array<std::string_view, 3>& texts,
                              char mark);

}  // namespace rollcalc
