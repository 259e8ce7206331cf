// SPDX-License-Identifier: MIT
#include "rollcalc/compute_request.h"

#include "arith/failure_text.h"
#include "arith/failures.h"
#include "arith/field_compute.h"

namespace rollcalc {

// Turns each ending of the computation into an outcome: no text from ComputeFieldText gives
// kFieldMessage without a fault, and an arith::Exception gives its fault text. Other exceptions,
// such as std::bad_alloc, pass to the caller.
RequestOutcome ComputeRequest(int target, const std::array<std::string_view, 3>& texts,
                              char mark) {
  try {
    std::optional<std::string> text = arith::ComputeFieldText(target, texts, mark);
    if (text) return {false, std::move(*text)};
    return {false, std::string(arith::kFieldMessage)};
  } catch (const arith::Exception& failure) {
    return {true, arith::FaultText(failure.Message())};
  }
}

}  // namespace rollcalc
