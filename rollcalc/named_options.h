// SPDX-License-Identifier: MIT
// rollcalc's named form: the options as given, before any value is read.
//   rollcalc [table] --roll V --core V --thickness V --length V --weight V
//     (three of them; with --weight one of --thickness and --length and one
//     of --roll and --core) [--tare V] [--plies N] [--unit [NAME=]U]...
//     [--width V]
//     [--density V|NAME] [--speed V] [--format tsv|csv|json] [--mark .|,]
//   rollcalc --batch [--format F] [--mark M]
//   rollcalc --materials
// The options that take a measure or a count are the rows of kNamedOptions
// (option_table.h); the others are the parser's own.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rollcalc/option_table.h"
#include "rollcalc/output_format.h"
#include "rollcalc/refusal.h"

namespace rollcalc {

// The named form's request as texts: what rollcalc's arguments give, or what
// a form's fields hold. Each text may carry its unit ("25μm").
struct NamedOptions {
  bool table = false;      // the leading word "table"
  bool batch = false;      // --batch
  bool materials = false;  // --materials
  // The text of each option of kNamedOptions, by its row; exactly three of
  // the quantities are given in a named compute or table.
  std::array<std::optional<std::string_view>, kOptionCount> texts;
  // --unit, once for each computed quantity: "ft", or "length=ft" where a
  // unit name fits more than one of them.
  std::vector<std::string_view> units;
  std::optional<OutputFormat> format;
  std::optional<char> mark;

  std::optional<std::string_view>& operator[](Option option) { return texts[static_cast<std::size_t>(option)]; }
  const std::optional<std::string_view>& operator[](Option option) const {
    return texts[static_cast<std::size_t>(option)];
  }
  // The text of quantity 1..5.
  const std::optional<std::string_view>& Quantity(int quantity) const { return (*this)[QuantityOption(quantity)]; }
};

// True when the arguments are for the named form (and not the positional
// TARGET TEXT1 TEXT2 TEXT3 form).
bool IsNamedForm(std::span<const std::string_view> args);

// Each option once (--unit once per computed quantity), as "--name VALUE" or
// "--name=VALUE"; checks that --batch and --materials come alone. Which
// quantities go together is the request's rule (MakeNamedRequest).
std::variant<NamedOptions, Refusal> ParseNamedOptions(
    std::span<const std::string_view> args);

// The decimal mark of the texts: --mark, else the locale's.
char DecimalMark(const NamedOptions& o, char localeMark);

}  // namespace rollcalc
