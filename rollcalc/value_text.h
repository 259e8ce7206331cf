// SPDX-License-Identifier: MIT
// A value as rollcalc's named options take it: a number with an optional
// unit after it ("76", "3in", "25 μm", "1.5km"), or a range of such values
// FROM:TO:STEP with one unit for all three.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "arith/units.h"
#include "rollcalc/refusal.h"

namespace rollcalc {

struct ValueInUnit {
  arith::Extended value;       // in `unit`
  const arith::Unit* unit;  // never null; the base unit when none is given
};

struct RangeInUnit {
  arith::Extended from, to, step;  // in `unit`
  const arith::Unit* unit;
};

// The text is no number (the calculator's field message answers it).
struct NoNumber {};

// A clear reason for a text that names a wrong unit or is a broken range:
// the refusal's kind and values.
struct ValueError {
  RefusalKind kind;
  std::vector<RefusalValue> values;
};

using ValueOutcome = std::variant<ValueInUnit, NoNumber, ValueError>;
using RangeOutcome = std::variant<RangeInUnit, NoNumber, ValueError>;

// True when the text is a range: it holds a ':'.
bool IsRange(std::string_view text);

// The number is read by ParseDecimal's rules with the decimal mark `mark`; a
// unit of `kind` may follow it, with or without spaces between (the space,
// or the no-break, thin or narrow no-break space documents put there), and
// the same spaces may stand before it. A unit of another kind, or none, is
// refused with the units of `kind`.
ValueOutcome ParseValue(std::string_view text, arith::UnitKind kind, char mark);

// FROM:TO:STEP; a unit may follow any of the three, but all that carry one
// must name the same, and it then holds for all three.
RangeOutcome ParseRange(std::string_view text, arith::UnitKind kind, char mark);

// The unit names of `kind`, for messages ("mm, cm, m or in"): each unit
// once, by its first spelling.
std::vector<std::string> UnitNames(arith::UnitKind kind);

}  // namespace rollcalc
