// SPDX-License-Identifier: MIT
// The three output formats of rollcalc's tables: tab-separated lines,
// RFC 4180 CSV and one JSON array of objects. Every cell is a text; in JSON
// numbers stay texts, so that a reader re-rounds nothing.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "rollcalc/out_buffer.h"

namespace rollcalc {

enum class OutputFormat { kTsv, kCsv, kJson };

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
  // One cell per column.
  void Row(std::span<const std::string_view> cells);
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
};

}  // namespace rollcalc
