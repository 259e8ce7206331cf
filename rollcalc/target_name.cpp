// SPDX-License-Identifier: MIT
#include "rollcalc/target_name.h"

#include <array>

#include "arith/roll_solver.h"

namespace rollcalc {
namespace {

struct TargetName {
  std::string_view number;
  std::string_view name;
  int quantity;
};

constexpr auto kTargets = std::to_array<TargetName>({
    {"1", "roll", arith::RollDiameter},
    {"2", "core", arith::CoreDiameter},
    {"3", "thickness", arith::FilmThickness},
    {"4", "length", arith::FilmLength},
});

}  // namespace

std::optional<int> ParseTarget(std::string_view text) {
  // A batch line's first field, mostly a number: one byte, compared as one.
  if (text.size() == 1) {
    for (const TargetName& t : kTargets) {
      if (text[0] == t.number[0]) return t.quantity;
    }
    return std::nullopt;
  }
  for (const TargetName& t : kTargets) {
    if (text == t.number || text == t.name) return t.quantity;
  }
  return std::nullopt;
}

}  // namespace rollcalc
