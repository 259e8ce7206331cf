// SPDX-License-Identifier: MIT
// The answers of rollcalc --batch in the chosen format. TSV is the batch's
// own line form: the field text, FAULT<TAB>text or ERROR<TAB>reason. CSV
// and JSON give each answer as a record of two cells, status (result, fault
// or error) and text.
#pragma once

#include <array>
#include <string_view>

#include "rollcalc/out_buffer.h"
#include "rollcalc/output_format.h"

namespace rollcalc {

class BatchWriter {
 public:
  // `mark` is the decimal mark of the field texts.
  BatchWriter(OutBuffer& out, OutputFormat format, char mark);

  void Result(std::string_view field_text);
  void Fault(std::string_view fault_text);
  void Error(std::string_view reason);
  // Closes the JSON array; call once after the last answer.
  void End();

 private:
  // TSV: the prefix and the text as a line; else a record.
  void Answer(std::string_view tsv_prefix, std::string_view status, std::string_view text);
  void Record(std::string_view status, std::string_view text);

  OutBuffer& out_;
  OutputFormat format_;
  char mark_;
  RecordWriter records_;
};

}  // namespace rollcalc
