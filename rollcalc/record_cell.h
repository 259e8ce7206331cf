// SPDX-License-Identifier: MIT
// One cell of a record, as a job's row fills it and a writer writes it.
#pragma once

#include <string>
#include <string_view>

#include "arith/fixed_text.h"
#include "arith/roll_figures.h"

namespace rollcalc {

// What a cell holds: a number (its text; in JSON with the full stop),
// nothing, or a message in place of a number (the field message or a fault
// box text).
enum class CellKind : unsigned char { kNumber, kEmpty, kMessage };

// A number comes as its rounded value (written as FixedText writes it, with
// the writer's mark) or as its text. Set in place, member by member: a row
// sets several cells, and a whole cell built elsewhere and copied in costs
// more than writing it out.
struct Cell {
  CellKind kind = CellKind::kEmpty;
  bool rounded = false;
  arith::Rounded value{};
  std::string_view text = "";  // never without data: it is copied with memcpy

  void SetNumber(arith::Rounded number) {
    kind = CellKind::kNumber;
    rounded = true;
    value = number;
  }
  void SetNumberText(std::string_view number) { Set(CellKind::kNumber, number); }
  void SetMessage(std::string_view message) { Set(CellKind::kMessage, message); }
  void Clear() { Set(CellKind::kEmpty, ""); }

 private:
  void Set(CellKind k, std::string_view t) {
    kind = k;
    rounded = false;
    text = t;
  }
};

// The cell's text (empty for an empty cell).
inline std::string CellText(const Cell& cell, char mark) {
  return cell.rounded ? arith::FixedText(cell.value, mark) : std::string(cell.text);
}

}  // namespace rollcalc
