// SPDX-License-Identifier: MIT
// The three output formats of rollcalc's tables: tab-separated lines,
// RFC 4180 CSV and one JSON array of objects. TSV and CSV cells are texts;
// JSON writes a number cell as a number whose literal is the cell's text,
// so that a reader gets the very decimal shown (and re-rounds nothing).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rollcalc/out_buffer.h"

namespace rollcalc {

enum class OutputFormat { kTsv, kCsv, kJson };

// What a cell holds: a number (its text; in JSON with the full stop),
// nothing, or a message in place of a number (the field message or a fault
// box text).
enum class CellKind : unsigned char { kNumber, kEmpty, kMessage };

// tsv, csv or json; nullopt for anything else.
std::optional<OutputFormat> ParseOutputFormat(std::string_view name);

// Writes a header of column names and then one record per Row, streaming:
// nothing is kept from one row to the next.
class RecordWriter {
 public:
  // `columns` must outlive the writer (JSON names every cell by them).
  RecordWriter(OutBuffer& out, OutputFormat format, std::span<const std::string_view> columns);

  // TSV and CSV: the header line. JSON: the opening bracket.
  void Begin();
  // One cell per column, every cell a text.
  void Row(std::span<const std::string_view> cells);
  // One cell per column with its kind. JSON: a number as its literal, an
  // empty cell as null, a message as null with the message in an "error"
  // member after the cells (a row has at most one message).
  void Row(std::span<const std::string_view> cells, std::span<const CellKind> kinds);
  // JSON: the closing bracket. Nothing for TSV and CSV.
  void End();

 private:
  void Line(std::span<const std::string_view> cells);
  void CsvCell(std::string_view cell);
  void JsonString(std::string_view text);

  OutBuffer& out_;
  OutputFormat format_;
  std::span<const std::string_view> columns_;
  bool first_row_ = true;
  // JSON: "name": for each column, with ", " before all but the first.
  std::vector<std::string> json_keys_;
};

}  // namespace rollcalc
