// SPDX-License-Identifier: MIT
#include "shell/rollcalc/batch.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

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
    if (count == kFieldCount) return false;
    fields[count++] = line.substr(0, tab);
    if (tab == std::string_view::npos) return count == kFieldCount;
    line.remove_prefix(tab + 1);
  }
}

void AnswerLine(std::string_view line, OutBuffer& out) {
  std::array<std::string_view, kFieldCount> fields;
  if (!SplitFields(line, fields)) {
    out.Append("ERROR\twrong field count\n");
    return;
  }
  std::optional<int> target = ParseTarget(fields[0]);
  if (!target) {
    out.Append("ERROR\tbad target\n");
    return;
  }
  RequestOutcome outcome =
      ComputeRequest(*target, {fields[1], fields[2], fields[3]});
  if (outcome.fault) out.Append("FAULT\t");
  out.Append(outcome.text);
  out.Append('\n');
}

void ReportIoError(const char* what, int error) {
  std::fprintf(stderr, "rollcalc: %s: %s\n", what, std::strerror(error));
}

}  // namespace

int RunBatch(int in_fd, int out_fd) {
  LineReader in(in_fd);
  OutBuffer out(out_fd);
  std::string_view line;
  while (out.error() == 0 && in.Next(line)) AnswerLine(line, out);
  out.Flush();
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
