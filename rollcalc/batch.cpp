// SPDX-License-Identifier: MIT
#include "rollcalc/batch.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>

#include "rollcalc/batch_writer.h"
#include "rollcalc/compute_request.h"
#include "rollcalc/exit_status.h"
#include "rollcalc/line_reader.h"
#include "rollcalc/out_buffer.h"
#include "rollcalc/target_name.h"

namespace rollcalc {
namespace {

constexpr std::size_t kFieldCount = 4;

// Splits at every tab; false unless there are exactly kFieldCount fields.
// One pass over the bytes: the fields are short, and a search call for
// each would cost more than looking at them.
bool SplitFields(std::string_view line,
                 std::array<std::string_view, kFieldCount>& fields) {
  std::size_t count = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\t') continue;
    if (count == kFieldCount - 1) return false;
    fields[count++] = line.substr(start, i - start);
    start = i + 1;
  }
  fields[count++] = line.substr(start);
  return count == kFieldCount;
}

void AnswerLine(std::string_view line, BatchWriter& out, char mark) {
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
      ComputeRequest(*target, {fields[1], fields[2], fields[3]}, mark);
  if (outcome.fault) {
    out.Fault(outcome.text);
  } else {
    out.Result(outcome.text);
  }
}

void Report(const char* what, const char* why) {
  std::fprintf(stderr, "rollcalc: %s: %s\n", what, why);
}

// Answers every line of `in` into `out` until the input ends or output
// fails.
void AnswerAll(LineReader& in, const OutBuffer& out, BatchWriter& answers, char mark) {
  std::string_view line;
  for (LineStatus status; out.error() == 0 && (status = in.Next(line)) != LineStatus::kEnd;) {
    if (status == LineStatus::kTooLong) {
      answers.Error("line too long");
    } else {
      AnswerLine(line, answers, mark);
    }
  }
}

}  // namespace

int RunBatch(int in_fd, int out_fd, OutputFormat format, char mark) noexcept {
  // Whatever goes wrong, the answers computed so far are written out before
  // the failure is reported.
  std::optional<OutBuffer> out;
  const char* failure = nullptr;
  int read_error = 0;
  try {
    out.emplace(out_fd);
    BatchWriter answers(*out, format, mark);
    LineReader in(in_fd);
    AnswerAll(in, *out, answers, mark);
    answers.End();
    read_error = in.error();
  } catch (const std::bad_alloc&) {
    failure = "out of memory";
  } catch (...) {
    failure = "unexpected failure";
  }
  if (out) out->Flush();
  if (failure != nullptr) {
    Report("cannot answer every line", failure);
    return kExitIoError;
  }
  if (out->error() != 0) {
    Report("cannot write standard output", std::strerror(out->error()));
    return kExitIoError;
  }
  if (read_error != 0) {
    Report("cannot read standard input", std::strerror(read_error));
    return kExitIoError;
  }
  return kExitOk;
}

}  // namespace rollcalc
