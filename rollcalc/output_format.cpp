// SPDX-License-Identifier: MIT
#include "rollcalc/output_format.h"

#include <cstring>

namespace rollcalc {
namespace {

bool NeedsJsonEscape(std::string_view text) {
  for (char c : text) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return true;
  }
  return false;
}

// The text as a JSON string, quotes included.
std::string JsonQuoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      quoted += "\\u00";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 15];
    } else {
      quoted += c;  // UTF-8 passes through as it is
    }
  }
  quoted += '"';
  return quoted;
}

}  // namespace

std::optional<OutputFormat> ParseOutputFormat(std::string_view name) {
  if (name == "tsv") return OutputFormat::kTsv;
  if (name == "csv") return OutputFormat::kCsv;
  if (name == "json") return OutputFormat::kJson;
  return std::nullopt;
}

RecordWriter::RecordWriter(OutBuffer& out, OutputFormat format,
                           std::span<const std::string_view> columns)
    : out_(out), format_(format), columns_(columns) {
  if (format_ != OutputFormat::kJson) return;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    json_keys_.push_back((i > 0 ? ", " : "") + JsonQuoted(columns_[i]) + ": ");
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
    out_.Append(json_keys_[i]);
    JsonString(cells[i]);
  }
  out_.Append('}');
}

void RecordWriter::Row(std::span<const std::string_view> cells,
                       std::span<const CellKind> kinds) {
  if (format_ == OutputFormat::kTsv) {
    Line(cells);
    return;
  }
  if (format_ == OutputFormat::kCsv) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) out_.Append(',');
      // A number holds no quote or line end, only perhaps the comma mark.
      if (kinds[i] == CellKind::kNumber && cells[i].find(',') == std::string_view::npos) {
        out_.Append(cells[i]);
      } else {
        CsvCell(cells[i]);
      }
    }
    out_.Append("\r\n");
    return;
  }
  out_.Append(first_row_ ? "\n{" : ",\n{");
  first_row_ = false;
  std::string_view message;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    out_.Append(json_keys_[i]);
    if (kinds[i] == CellKind::kNumber) {
      out_.Append(cells[i]);
    } else {
      if (kinds[i] == CellKind::kMessage) message = cells[i];
      out_.Append("null");
    }
  }
  if (!message.empty()) {
    out_.Append(", \"error\": ");
    JsonString(message);
  }
  out_.Append('}');
}

void RecordWriter::End() {
  if (format_ == OutputFormat::kJson) out_.Append(first_row_ ? "]\n" : "\n]\n");
}

void RecordWriter::Line(std::span<const std::string_view> cells) {
  const bool csv = format_ == OutputFormat::kCsv;
  if (!csv && !cells.empty()) {
    // A TSV line in one piece: the cells, a tab after each but the last.
    std::size_t size = cells.size();
    for (std::string_view cell : cells) size += cell.size();
    if (char* p = out_.Room(size)) {
      for (std::string_view cell : cells) {
        std::memcpy(p, cell.data(), cell.size());
        p += cell.size();
        *p++ = '\t';
      }
      p[-1] = '\n';
      out_.Commit(size);
      return;
    }
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out_.Append(csv ? ',' : '\t');
    if (csv) {
      CsvCell(cells[i]);
    } else {
      out_.Append(cells[i]);
    }
  }
  out_.Append(csv ? "\r\n" : "\n");  // RFC 4180 ends records with CR LF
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
  if (!NeedsJsonEscape(text)) {  // every number and message: in one piece
    out_.Append('"');
    out_.Append(text);
    out_.Append('"');
    return;
  }
  out_.Append(JsonQuoted(text));
}

}  // namespace rollcalc
