// SPDX-License-Identifier: MIT
#include "arith/field_compute.h"

#include "arith/decimal_text.h"
#include "arith/fixed_text.h"
#include "arith/roll_solver.h"

namespace arith {

std::optional<std::string> ComputeFieldText(
    int target, const std::array<std::string_view, 3>& texts, char mark) {
  Extended x[3];
  if (!TryParseDecimals(texts, mark, x)) return std::nullopt;
  const SolveOutcome outcome = SolveRoll(target, x[0], x[1], x[2]);
  // FormatDecimal's text of v = n ÷ 100 (see ExactHundredths), without its
  // general conversion.
  if (const Solved* solved = std::get_if<Solved>(&outcome)) return FixedText({solved->n, 2}, mark);
  return std::nullopt;
}

}  // namespace arith
