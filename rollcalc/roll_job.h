// SPDX-License-Identifier: MIT
// A named compute or table, its values read and converted: the target, the
// three given quantities (one of them a range in a table; the film's weight
// may be one of them, and then decides the thickness or the length, the
// derived quantity), the plies, the unit of the answer and the inputs of the
// further figures. Computes one row at a time into reused cell texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "arith/table_row.h"
#include "arith/units.h"
#include "rollcalc/named_options.h"
#include "rollcalc/output_format.h"

namespace rollcalc {

struct GivenQuantity {
  int quantity;             // 1..4, or kWeightQuantity
  const arith::Unit* unit;  // the unit it was given in
  // A constant: its value in the base unit and its cell text (in `unit`).
  arith::Extended base{};
  std::string text;
  // A range, in `unit`.
  bool is_range = false;
  arith::Extended from{}, step{};
  std::uint32_t rows = 1;
};

enum class RowStatus { kSolved, kNoSolution, kFault };

inline constexpr std::size_t kMaxCells = 8;

// The cells of one row, in column order; a cell's text is a constant of
// the job or one of the texts here.
struct RowCells {
  std::array<Cell, kMaxCells> cells;
  std::size_t count = 0;
  RowStatus status = RowStatus::kSolved;
  std::string range_text;  // the range's value, when no whole number of hundredths
  std::string fault_text;
  arith::RowValues values;  // kept from row to row: made anew it costs a clearing
};

class RollJob {
 public:
  std::uint32_t rows() const { return rows_; }
  const std::vector<std::string_view>& columns() const { return column_views_; }
  int target() const { return plan_.target; }
  // The quantity the weight decides (3 or 4), or 0 without a weight.
  int derived() const { return plan_.derived; }
  // A record of every quantity and figure per row, not the answer alone.
  bool with_figures() const { return plan_.with_figures; }
  // The decimal mark of the numbers the job writes.
  char mark() const { return mark_; }

  // Row i (0 for a job without a range). A fault of the row's arithmetic is
  // caught: status kFault, the fault box text in the target's cell.
  void ComputeRow(std::uint32_t i, RowCells& cells) const;

 private:
  friend struct RollJobBuilder;

  void SetRangeCell(Cell& cell, arith::Extended value, std::string& text) const;

  // The arithmetic of every row: the target, the derived quantity, the
  // tare, the answer's unit (nullptr: the base unit, the field text), the
  // figures' inputs and whether there are figures.
  arith::RowPlan plan_;
  char mark_ = '.';
  std::array<GivenQuantity, 3> given_{};
  std::uint32_t rows_ = 1;
  std::vector<std::string> column_names_;
  std::vector<std::string_view> column_views_;
};

// What the values of the options come to.
struct JobNoNumber {
  std::string reason;  // which option, for a table's message
};
struct JobFault {
  std::string text;  // the fault box text of a conversion
};
using JobOutcome = std::variant<RollJob, JobNoNumber, JobFault, UsageProblem>;

// Reads and converts every value with the decimal mark `mark`; the job
// writes its numbers with that mark too, or the full stop for JSON.
JobOutcome MakeRollJob(const NamedOptions& options, char mark);

}  // namespace rollcalc
