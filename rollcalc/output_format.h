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

#include "arith/roll_figures.h"
#include "rollcalc/out_buffer.h"

namespace rollcalc {

enum class OutputFormat { kTsv, kCsv, kJson };

// What a cell holds: a number (its text; in JSON with the full stop),
// nothing, or a message in place of a number (the field message or a fault
// box text).
enum class CellKind : unsigned char { kNumber, kEmpty, kMessage };

// One cell of a record. A number comes as its rounded value (written as
// FixedText writes it, with the writer's mark) or as its text. Set in
// place, member by member: a row sets several cells, and a whole cell
// built elsewhere and copied in costs more than writing it out.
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
std::string CellText(const Cell& cell, char mark);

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
  // JSON: "name": for each column, with ", " before all but the first;
  // also in a slot of fixed size, copied whole into a row (a copy of a
  // constant size is a couple of moves, one of a varying size a call).
  // Every key fits its slot (asserted where it is made).
  struct JsonKey {
    static constexpr std::size_t kSlot = 32;
    std::string text;
    std::array<char, kSlot> slot{};
  };
  std::vector<JsonKey> json_keys_;
};

}  // namespace rollcalc
