/*
 * Answers tab-separated requests from one file descriptor on another, one answer for each input
 * line. RunBatch pulls lines from the reader, and AnswerLine splits each one, parses the target
 * and passes the other three fields on to be computed. A malformed line or a fault becomes an
 * answer of its own and the run goes on; only a read or write error changes the exit status. The
 * fields are views into the reader's buffer, so a line must be answered before the next one is
 * fetched.
 */
#include "shell/rollcalc/batch.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "shell/rollcalc/batch_writer.h"
#include "shell/rollcalc/compute_request.h"
#include "shell/rollcalc/exit_status.h"
#include "shell/rollcalc/line_reader.h"
#include "shell/rollcalc/out_buffer.h"
#include "shell/rollcalc/target_name.h"

namespace rollcalc {
namespace {

constexpr std::size_t kFieldCount = 4;

// Splits at every tab; false unless there are exactly kFieldCount fields.
bool SplitFields(std::string_view line,
                 std::array<std::string_view, kFieldCount>& fields) {
  std::size_t count = 0;
  for (;;) {
    std::size_t tab = line.find('\t');
    // Tested before the store, so a fifth field is refused instead of written past the array. An
    // empty line counts as one empty field and fails too.
    if (count == kFieldCount) return false;
    fields[count++] = line.substr(0, tab);
    if (tab == std::string_view::npos) return count == kFieldCount;
    line.remove_prefix(tab + 1);
  }
}

void AnswerLine(std::string_view line, BatchWriter& out) {
  std::array<std::string_view, kFieldCount> fields;
  if (!SplitFields(line, fields)) {
    out.Error("wrong field count");
    return;
  }
  std::optional<int> target = ParseTarget(fields[0]);
  if (!target) {
    out.Error("bad target");
    return;
  }
  RequestOutcome outcome =
      ComputeRequest(*target, {fields[1], fields[2], fields[3]});
  if (outcome.fault) {
    out.Fault(outcome.text);
  } else {
    out.Result(outcome.text);
  }
}

void ReportIoError(const char* what, int error) {
  std::fprintf(stderr, "rollcalc: %s: %s\n", what, std::strerror(error));
}

}  // namespace

int RunBatch(int in_fd, int out_fd, OutputFormat format) {
  LineReader in(in_fd);
  OutBuffer out(out_fd);
  BatchWriter answers(out, format);
  std::string_view line;
  while (out.error() == 0 && in.Next(line)) AnswerLine(line, answers);
  answers.End();
  // Flushed before out.error() is checked below, because a write error may show up only when the
  // last buffered bytes go out.
  out.Flush();
  // The read error is tested first, so when both sides failed only that one is reported.
  if (in.error() != 0) {
    ReportIoError("cannot read standard input", in.error());
    return kExitIoError;
  }
  if (out.error() != 0) {
    ReportIoError("cannot write standard output", out.error());
    return kExitIoError;
  }
  return kExitOk;
}

}  // namespace rollcalc
