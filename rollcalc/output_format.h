// SPDX-License-Identifier: MIT
// The three output formats of rollcalc's tables: tab-separated lines,
// RFC 4180 CSV and one JSON array of objects. TSV and CSV cells are texts;
// JSON writes a number cell as a number whose literal is the cell's text,
// so that a reader gets the very decimal shown (and re-rounds nothing).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rollcalc/out_buffer.h"
#include "rollcalc/record_cell.h"

namespace rollcalc {

enum class OutputFormat { kTsv, kCsv, kJson };

// tsv, csv or json; nullopt for anything else.
std::optional<OutputFormat> ParseOutputFormat(std::string_view name);

// Writes a header of column names and then one record per Row, streaming:
// nothing is kept from one row to the next.
class RecordWriter {
 public:
  // `columns` must outlive the writer (JSON names every cell by them);
  // `mark` is the decimal mark of the rounded numbers.
  RecordWriter(OutBuffer& out, OutputFormat format, std::span<const std::string_view> columns,
               char mark = '.');

  // TSV and CSV: the header line. JSON: the opening bracket.
  void Begin();
  // One cell per column, every cell a text.
  void Row(std::span<const std::string_view> cells);
  // One cell per column. JSON: a number as its literal, an empty cell as
  // null, a message as null with the message in an "error" member after the
  // cells (a row has at most one message).
  void Row(std::span<const Cell> cells);
  // JSON: the closing bracket. Nothing for TSV and CSV.
  void End();

 private:
  void Line(std::span<const std::string_view> cells);
  void TsvRow(std::span<const Cell> cells);
  void CsvRow(std::span<const Cell> cells);
  void JsonRow(std::span<const Cell> cells);
  void CsvCell(std::string_view cell);
  void JsonString(std::string_view text);

  OutBuffer& out_;
  OutputFormat format_;
  std::span<const std::string_view> columns_;
  char mark_;
  bool first_row_ = true;
  // JSON: "name": for each column, with ", " before all but the first. A
  // key that fits a slot of kSlot bytes is also kept there and copied whole
  // into a row (a copy of a constant size is a couple of moves, one of a
  // varying size a call); a longer key is copied by its size.
  struct JsonKey {
    static constexpr std::size_t kSlot = 32;
    std::string text;
    bool in_slot = false;
    std::array<char, kSlot> slot{};
  };
  std::vector<JsonKey> json_keys_;
};

}  // namespace rollcalc
