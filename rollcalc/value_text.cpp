// SPDX-License-Identifier: MIT
#include "rollcalc/value_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "arith/decimal_text.h"

namespace rollcalc {
namespace {

struct SplitText {
  std::string_view number;
  const arith::Unit* unit = nullptr;  // a known unit at the end
  std::string_view unknown;           // else a trailing word that is none
};

bool CanBeInNumber(char c, char mark) {
  return (c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-' || c == 'e' || c == 'E' ||
         c == mark;
}

// Letters (a non-ASCII byte counts as one, for μ), and after a '/' also
// digits, as in kg/m3: what a misspelt or wrong unit looks like.
bool LooksLikeUnit(std::string_view word) {
  bool after_slash = false;
  for (char c : word) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        static_cast<unsigned char>(c) >= 0x80;
    const bool digit = c >= '0' && c <= '9';
    if (c == '/') {
      after_slash = true;
    } else if (!letter && !(digit && after_slash)) {
      return false;
    }
  }
  return true;
}

// The spaces that may stand before a number and between it and its unit:
// the space, and the no-break, thin and narrow no-break spaces (U+00A0,
// U+2009, U+202F) that documents set there and people paste.
constexpr std::array<std::string_view, 4> kSpaces{" ", "\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF"};

std::string_view TrimEndSpaces(std::string_view text) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (std::string_view space : kSpaces) {
      if (!text.ends_with(space)) continue;
      text.remove_suffix(space.size());
      trimmed = true;
    }
  }
  return text;
}

std::string_view TrimStartSpaces(std::string_view text) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (std::string_view space : kSpaces) {
      if (!text.starts_with(space)) continue;
      text.remove_prefix(space.size());
      trimmed = true;
    }
  }
  return text;
}

// The text from the first byte no number holds, when that looks like a
// unit: "furlong" of "25 furlong", "um" of "300um".
bool SplitUnknown(std::string_view text, char mark, SplitText& split) {
  std::size_t i = 0;
  while (i < text.size() && CanBeInNumber(text[i], mark)) ++i;
  const std::string_view word = TrimStartSpaces(text.substr(i));
  if (i == 0 || word.empty() || !LooksLikeUnit(word)) return false;
  split = {TrimEndSpaces(text.substr(0, i)), nullptr, word};
  return true;
}

// The longest unit name of `kind` that ends the text, else the text from
// the first byte no number holds. A unit of `kind` that ends a unit of
// another ("m" of "um", "km", "mm") leaves letters before it: that word is
// the unit given.
SplitText SplitUnit(std::string_view text, arith::UnitKind kind, char mark) {
  text = TrimStartSpaces(TrimEndSpaces(text));
  SplitText split{text, nullptr, {}};
  for (const arith::Unit& unit : arith::Units()) {
    if (unit.kind != kind || !text.ends_with(unit.name)) continue;
    if (split.unit == nullptr || unit.name.size() > split.unit->name.size()) split.unit = &unit;
  }
  if (split.unit != nullptr) {
    split.number = TrimEndSpaces(text.substr(0, text.size() - split.unit->name.size()));
    const bool number_only = std::all_of(split.number.begin(), split.number.end(), [mark](char c) { return CanBeInNumber(c, mark); });
    if (!number_only) SplitUnknown(text, mark, split);
    return split;
  }
  SplitUnknown(text, mark, split);
  return split;
}

ValueError UnknownUnit(std::string_view name, arith::UnitKind kind) {
  return {RefusalKind::kUnknownUnit, {Given(name), GivenList(UnitNames(kind))}};
}

ValueOutcome FromSplit(const SplitText& split, arith::UnitKind kind, char mark) {
  const std::optional<arith::Extended> value = arith::TryParseDecimal(split.number, mark);
  if (!value) return NoNumber{};
  if (!split.unknown.empty()) return UnknownUnit(split.unknown, kind);
  return ValueInUnit{*value, split.unit != nullptr ? split.unit : &arith::BaseUnit(kind)};
}

}  // namespace

bool IsRange(std::string_view text) { return text.find(':') != std::string_view::npos; }

ValueOutcome ParseValue(std::string_view text, arith::UnitKind kind, char mark) {
  return FromSplit(SplitUnit(text, kind, mark), kind, mark);
}

RangeOutcome ParseRange(std::string_view text, arith::UnitKind kind, char mark) {
  std::array<ValueInUnit, 3> parts{};
  const arith::Unit* unit = nullptr;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::size_t colon = text.find(':');
    if ((colon == std::string_view::npos) != (i == 2)) {
      return ValueError{RefusalKind::kRangeForm, {}};
    }
    const SplitText split = SplitUnit(text.substr(0, colon), kind, mark);
    ValueOutcome part = FromSplit(split, kind, mark);
    if (std::holds_alternative<NoNumber>(part)) return NoNumber{};
    if (ValueError* error = std::get_if<ValueError>(&part)) return std::move(*error);
    parts[i] = std::get<ValueInUnit>(part);
    if (split.unit != nullptr) {
      if (unit != nullptr && unit != split.unit) {
        return ValueError{RefusalKind::kRangeOneUnit, {}};
      }
      unit = split.unit;
    }
    if (colon != std::string_view::npos) text.remove_prefix(colon + 1);
  }
  if (unit == nullptr) unit = &arith::BaseUnit(kind);
  return RangeInUnit{parts[0].value, parts[1].value, parts[2].value, unit};
}

std::vector<std::string> UnitNames(arith::UnitKind kind) {
  std::vector<std::string> names;
  for (const arith::Unit& unit : arith::Units()) {
    // A unit of factor 1 past the first is the base unit spelt otherwise.
    const bool base_factor = arith::ext::Equal(unit.factor, arith::ext::FromInt(1));
    if (unit.kind != kind || (base_factor && &unit != &arith::BaseUnit(kind))) continue;
    names.emplace_back(unit.name);
  }
  return names;
}

}  // namespace rollcalc
