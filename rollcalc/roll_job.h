// SPDX-License-Identifier: MIT
// A named compute or table, its values read and converted: the target, the
// three given quantities (one of them a range in a table; the film's weight
// may be one of them, and then decides the thickness or the length, the
// derived quantity), the plies, the unit of the answer and the inputs of the
// further figures. Its record's columns are those of kColumns whose
// condition holds, each with the unit of its cells; it computes one row at a
// time into reused cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arith/table_row.h"
#include "rollcalc/columns.h"
#include "rollcalc/record_cell.h"
#include "rollcalc/roll_request.h"

namespace rollcalc {

enum class RowStatus { kSolved, kNoSolution, kFault };

// A column of a job's record: its row of kColumns and the unit of its cells
// (empty for a count), as the job decides it.
struct JobColumn {
  const Column* column;
  std::string_view unit;
  std::string header;  // "<name>_<unit>", or the name alone without a unit
};

// The cells of one row, one for each column of the job, in the order of
// its columns; a cell's text is a constant of the job or one of the texts
// here.
struct RowCells {
  std::array<Cell, kColumnCount> cells;
  std::size_t count = 0;
  RowStatus status = RowStatus::kSolved;
  std::string range_text;  // the range's value, when no whole number of hundredths
  std::string fault_text;
  arith::RowValues values;  // kept from row to row: made anew it costs a clearing
};

class RollJob {
 public:
  explicit RollJob(RollRequest request);
  // The headers are views of the columns' texts, which a move keeps.
  RollJob(RollJob&&) = default;
  RollJob& operator=(RollJob&&) = default;

  std::uint32_t rows() const { return request_.rows; }
  const std::vector<JobColumn>& columns() const { return columns_; }
  // The columns' headers, for a RecordWriter.
  const std::vector<std::string_view>& headers() const { return headers_; }
  int target() const { return request_.plan.target; }
  // The cell of the answer in a row.
  std::size_t target_cell() const { return target_cell_; }
  // The quantity the weight decides (3 or 4), or 0 without a weight.
  int derived() const { return request_.plan.derived; }
  // A record of every quantity and figure per row, not the answer alone.
  bool with_figures() const { return request_.plan.with_figures; }
  // The decimal mark of the numbers the job writes.
  char mark() const { return request_.mark; }

  // Row i (0 for a job without a range). A fault of the row's arithmetic is
  // caught: status kFault, the fault box text in the target's cell.
  void ComputeRow(std::uint32_t i, RowCells& cells) const;

 private:
  void SetRangeCell(Cell& cell, arith::Extended value, std::string& text) const;
  void SetQuantityCell(std::size_t k, Cell& cell, RowCells& cells) const;
  void SetGivenCell(const GivenQuantity& g, Cell& cell, RowCells& cells) const;

  RollRequest request_;
  std::vector<JobColumn> columns_;
  std::vector<std::string_view> headers_;  // into columns_ (each header's heap text stays put when moved)
  std::size_t target_cell_ = 0;
  // Which of request_.given column k shows, for a given quantity and the
  // gross weight (indices: the job is moved).
  std::array<std::size_t, kColumnCount> given_of_{};
};

}  // namespace rollcalc
