// SPDX-License-Identifier: MIT
// Field text <-> extended real. A field text is UTF-8; a number consists of
// the bytes space, '+', '-', '0'-'9', the decimal mark, 'E' and 'e' only.
// The one-byte decimal mark is an argument of both conversions: the programs
// read it once at start.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "arith/extended.h"

namespace arith {

// The decimal marks a text may use: the full stop and the comma. Any other
// byte is a digit, a sign, a space or a separator of some format (a tab, a
// line end) and would change what a text means.
constexpr bool IsDecimalMark(char c) { return c == '.' || c == ','; }

// The mark of the user's numeric locale (LC_ALL, LC_NUMERIC, LANG; on
// Windows the regional settings); '.' when that locale cannot be had or its
// mark is not a decimal mark of IsDecimalMark.
char ReadDecimalMarkFromLocale();

// The text's value, or nullopt when it is no number. Leaves the control word
// as it found it and no fault condition (invalid, zero divide, overflow)
// pending; the quiet flags are never tested anywhere and may stay set.
std::optional<Extended> TryParseDecimal(std::string_view text, char mark);

// The values of the texts into `values` (as many), or false when any text
// is no number; as TryParseDecimal each, with one test of the status for
// all of them.
bool TryParseDecimals(std::span<const std::string_view> texts, char mark,
                      std::span<Extended> values);

// As TryParseDecimal, but raises EConvertError with the message
// "'<text>' は浮動小数点数ではありません" for a text that is no number.
Extended ParseDecimal(std::string_view text, char mark);

// floor(e × log10(2)) for a binary exponent e of the format: the decimal
// exponent of 2^e.
int DecimalExponentEstimate(int e);

// General format, 15 significant digits; never fails.
std::string FormatDecimal(Extended value, char mark);

}  // namespace arith
