// SPDX-License-Identifier: MIT
#include "rollcalc/output_format.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "arith/fixed_text.h"

namespace rollcalc {
namespace {

// Every text a record holds is the program's own: a column name, a field
// text, the field message, a fault text or a batch's reason. None has a
// quote, a backslash or a control character, so none needs an escape.
[[maybe_unused]] bool NeedsNoJsonEscape(std::string_view text) {
  for (char c : text) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

// The text as a JSON string, quotes included.
std::string JsonQuoted(std::string_view text) {
  assert(NeedsNoJsonEscape(text));
  return "\"" + std::string(text) + "\"";
}

// The most bytes a cell takes written as it is.
std::size_t MostBytes(const Cell& cell) {
  return cell.rounded ? arith::kFixedTextMax : cell.text.size();
}

char* WriteCell(const Cell& cell, char mark, char* p) {
  if (cell.rounded) return arith::WriteFixedText(cell.value, mark, p);
  std::memcpy(p, cell.text.data(), cell.text.size());
  return p + cell.text.size();
}

}  // namespace

std::optional<OutputFormat> ParseOutputFormat(std::string_view name) {
  if (name == "tsv") return OutputFormat::kTsv;
  if (name == "csv") return OutputFormat::kCsv;
  if (name == "json") return OutputFormat::kJson;
  return std::nullopt;
}

RecordWriter::RecordWriter(OutBuffer& out, OutputFormat format,
                           std::span<const std::string_view> columns, char mark)
    : out_(out), format_(format), columns_(columns), mark_(mark) {
  if (format_ != OutputFormat::kJson) return;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    JsonKey key{(i > 0 ? ", " : "") + JsonQuoted(columns_[i]) + ": "};
    // The longest of rollcalc's headers, "thickness_mil", makes a key of 19
    // bytes; a writer's columns may be longer.
    key.in_slot = key.text.size() <= JsonKey::kSlot;
    if (key.in_slot) std::memcpy(key.slot.data(), key.text.data(), key.text.size());
    json_keys_.push_back(std::move(key));
  }
}

void RecordWriter::Begin() {
  if (format_ == OutputFormat::kJson) {
    out_.Append('[');
  } else {
    Line(columns_);
  }
}

void RecordWriter::Row(std::span<const std::string_view> cells) {
  if (format_ != OutputFormat::kJson) {
    Line(cells);
    return;
  }
  out_.Append(first_row_ ? "\n{" : ",\n{");
  first_row_ = false;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    out_.Append(json_keys_[i].text);
    JsonString(cells[i]);
  }
  out_.Append('}');
}

void RecordWriter::Row(std::span<const Cell> cells) {
  switch (format_) {
    case OutputFormat::kTsv: return TsvRow(cells);
    case OutputFormat::kCsv: return CsvRow(cells);
    case OutputFormat::kJson: return JsonRow(cells);
  }
}

// A line in one piece: each cell written in place, a tab after each but
// the last.
void RecordWriter::TsvRow(std::span<const Cell> cells) {
  std::size_t most = cells.size() + 1;
  for (const Cell& cell : cells) most += MostBytes(cell);
  assert(!cells.empty());  // a record has the four quantities at least
  char* const start = out_.Room(most);
  char* p = start;
  for (const Cell& cell : cells) {
    p = WriteCell(cell, mark_, p);
    *p++ = '\t';
  }
  p[-1] = '\n';
  out_.Commit(static_cast<std::size_t>(p - start));
}

void RecordWriter::CsvRow(std::span<const Cell> cells) {
  char text[arith::kFixedTextMax];
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out_.Append(',');
    const Cell& cell = cells[i];
    if (cell.rounded && mark_ != ',') {
      // A number holds no quote or line end, and here no comma.
      char* const p = out_.Room(arith::kFixedTextMax);
      out_.Commit(static_cast<std::size_t>(arith::WriteFixedText(cell.value, mark_, p) - p));
    } else if (cell.rounded) {
      const char* const end = arith::WriteFixedText(cell.value, mark_, text);
      CsvCell({text, static_cast<std::size_t>(end - text)});
    } else {
      CsvCell(cell.text);
    }
  }
  out_.Append("\r\n");
}

// The members in one piece, each written in place; the error member, when
// there is one, after them.
void RecordWriter::JsonRow(std::span<const Cell> cells) {
  const std::string_view opening = first_row_ ? "\n{" : ",\n{";
  first_row_ = false;
  std::size_t most = opening.size();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    most += json_keys_[i].text.size() + std::max(MostBytes(cells[i]), std::size_t{4});
  }
  most += JsonKey::kSlot;  // what a slot's copy may write beyond its key
  std::string_view message;
  char* const start = out_.Room(most);
  char* p = start;
  std::memcpy(p, opening.data(), opening.size());
  p += opening.size();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const JsonKey& key = json_keys_[i];
    if (key.in_slot) {
      std::memcpy(p, key.slot.data(), JsonKey::kSlot);
    } else {
      std::memcpy(p, key.text.data(), key.text.size());
    }
    p += key.text.size();
    const Cell& cell = cells[i];
    if (cell.kind == CellKind::kNumber) {
      p = WriteCell(cell, mark_, p);
    } else {
      if (cell.kind == CellKind::kMessage) message = cell.text;
      std::memcpy(p, "null", 4);
      p += 4;
    }
  }
  out_.Commit(static_cast<std::size_t>(p - start));
  if (!message.empty()) {
    out_.Append(", \"error\": ");
    JsonString(message);
  }
  out_.Append('}');
}

void RecordWriter::End() {
  if (format_ == OutputFormat::kJson) out_.Append(first_row_ ? "]\n" : "\n]\n");
}

// The header, and the rows of texts: CSV cell by cell; TSV in one piece,
// the cells with a tab after each but the last.
void RecordWriter::Line(std::span<const std::string_view> cells) {
  if (format_ == OutputFormat::kCsv) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) out_.Append(',');
      CsvCell(cells[i]);
    }
    out_.Append("\r\n");  // RFC 4180 ends records with CR LF
    return;
  }
  assert(!cells.empty());  // a header names the four quantities at least
  std::size_t size = cells.size();
  for (std::string_view cell : cells) size += cell.size();
  char* p = out_.Room(size);
  for (std::string_view cell : cells) {
    std::memcpy(p, cell.data(), cell.size());
    p += cell.size();
    *p++ = '\t';
  }
  p[-1] = '\n';
  out_.Commit(size);
}

void RecordWriter::CsvCell(std::string_view cell) {
  if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
    out_.Append(cell);
    return;
  }
  out_.Append('"');
  for (char c : cell) {
    if (c == '"') out_.Append('"');
    out_.Append(c);
  }
  out_.Append('"');
}

void RecordWriter::JsonString(std::string_view text) {
  assert(NeedsNoJsonEscape(text));
  out_.Append('"');
  out_.Append(text);
  out_.Append('"');
}

}  // namespace rollcalc
