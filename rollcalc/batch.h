// SPDX-License-Identifier: MIT
// rollcalc --batch: one compute request per input line.
#pragma once

#include "rollcalc/output_format.h"

namespace rollcalc {

// Reads lines TARGET<TAB>TEXT1<TAB>TEXT2<TAB>TEXT3 from in_fd and writes one
// line per input line to out_fd: the target field's text, FAULT<TAB> and
// the fault box text, or ERROR<TAB> and the reason the line was not
// understood, or ERROR<TAB>line too long for a line over
// LineReader::kMaxLineBytes. Returns the exit status: 0, or 1 after a read
// or write error or running out of memory (reported on stderr, after every
// answer computed so far has been written). Other formats than TSV: see
// BatchWriter.
int RunBatch(int in_fd, int out_fd, OutputFormat format, char mark) noexcept;

}  // namespace rollcalc
