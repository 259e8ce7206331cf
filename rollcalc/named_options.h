// SPDX-License-Identifier: MIT
// rollcalc's named form: the options as given, before any value is read.
//   rollcalc [table] --roll V --core V --thickness V --length V --weight V
//     (three of them; with --weight one of --thickness and --length and one
//     of --roll and --core) [--tare V] [--plies N] [--unit [NAME=]U]...
//     [--width V]
//     [--density V|NAME] [--speed V] [--format tsv|csv|json] [--mark .|,]
//   rollcalc --batch [--format F] [--mark M]
//   rollcalc --materials
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "arith/table_row.h"
#include "rollcalc/output_format.h"
#include "rollcalc/refusal.h"

namespace rollcalc {

// The film's weight, a known quantity beside the four of the solver.
inline constexpr int kWeightQuantity = arith::kFilmWeight;

// The options of the solver's quantities 1..4, by number - 1, and of the
// weight.
inline constexpr auto kQuantityNames = std::to_array<std::string_view>({"roll", "core", "thickness", "length"});
inline constexpr std::string_view kWeightName = "weight";
static_assert(kQuantityNames.size() + 1 == kWeightQuantity, "an option for each quantity before the weight");

// The named form's request as texts: what rollcalc's arguments give, or what
// a form's fields hold. Each text may carry its unit ("25μm").
struct NamedOptions {
  bool table = false;      // the leading word "table"
  bool batch = false;      // --batch
  bool materials = false;  // --materials
  // The texts of --roll, --core, --thickness and --length, by quantity
  // number - 1; exactly three are given in a named compute or table.
  std::array<std::optional<std::string_view>, kQuantityNames.size()> quantities;
  std::optional<std::string_view> weight, tare, plies;
  // --unit, once for each computed quantity: "ft", or "length=ft" where a
  // unit name fits more than one of them.
  std::vector<std::string_view> units;
  std::optional<std::string_view> width, density, speed;
  std::optional<OutputFormat> format;
  std::optional<char> mark;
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

// The option name of quantity 1..5: roll, core, thickness, length, weight.
constexpr std::string_view QuantityName(int quantity) {
  return quantity == kWeightQuantity ? kWeightName : kQuantityNames[static_cast<std::size_t>(quantity - 1)];
}

// Which quantities go together: three of the five, with the weight its
// width and density, one of thickness and length and one of the diameters.
std::optional<Refusal> CheckQuantities(const NamedOptions& o);

}  // namespace rollcalc
