// SPDX-License-Identifier: MIT
#include "rollcalc/batch_writer.h"

#include <string>

namespace rollcalc {
namespace {

// Writes a batch answer either straight to the buffer as a line, for TSV, or through records_ as a
// row of these two columns.
constexpr auto kColumns = std::to_array<std::string_view>({"status", "text"});

}  // namespace

BatchWriter::BatchWriter(OutBuffer& out, OutputFormat format, char mark)
    : out_(out), format_(format), mark_(mark), records_(out, format, kColumns) {
  if (format_ != OutputFormat::kTsv) records_.Begin();
}

void BatchWriter::Result(std::string_view field_text) {
  // TSV and CSV keep the input's mark; with ',' as the mark, JSON turns "12,5" into "12.5".
  if (format_ == OutputFormat::kJson && mark_ != '.') {
    // JSON always has the full stop; the field text has the input's mark.
    std::string text(field_text);
    for (char& c : text) {
      if (c == mark_) c = '.';
    }
    Record("result", text);
  } else {
    Answer("", "result", field_text);
  }
}

void BatchWriter::Fault(std::string_view fault_text) { Answer("FAULT\t", "fault", fault_text); }

void BatchWriter::Error(std::string_view reason) { Answer("ERROR\t", "error", reason); }

void BatchWriter::End() { records_.End(); }

void BatchWriter::Answer(std::string_view tsv_prefix, std::string_view status,
                         std::string_view text) {
  // Error("bad target") gives the line ERROR<TAB>bad target in TSV, and the cells "error" and "bad
  // target" otherwise.
  if (format_ != OutputFormat::kTsv) return Record(status, text);
  out_.Append(tsv_prefix);
  out_.Append(text);
  out_.Append('\n');
}

void BatchWriter::Record(std::string_view status, std::string_view text) {
  // The cells must stand in the order of kColumns, status first.
  const std::array<std::string_view, kColumns.size()> cells{status, text};
  records_.Row(cells);
}

}  // namespace rollcalc
