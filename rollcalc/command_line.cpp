// SPDX-License-Identifier: MIT
#include "rollcalc/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "rollcalc/batch.h"
#include "rollcalc/compute_request.h"
#include "rollcalc/exit_status.h"
#include "rollcalc/named_command.h"
#include "rollcalc/named_options.h"
#include "rollcalc/refusal.h"
#include "rollcalc/std_streams.h"
#include "rollcalc/target_name.h"
#include "rollcalc/usage.h"

namespace rollcalc {
namespace {

void Print(std::FILE* stream, std::string_view text) { PutText(stream, text); }

// A stream with no character device behind it may be unbuffered: a failed
// write shows in ferror, not in fflush.
bool Flushed(std::FILE* stream) { return std::fflush(stream) == 0 && !std::ferror(stream); }

int UsageError(RefusalKind kind, std::vector<RefusalValue> values = {}) {
  Print(stderr, "rollcalc: ");
  Print(stderr, RefuseRequest(kind, std::move(values)).Reason());
  Print(stderr, "\n");
  Print(stderr, kShortUsage);
  return kExitUsage;
}

// --help and --version: the text on standard output, which must take it.
int PrintInformation(std::string_view text) {
  Print(stdout, text);
  if (!Flushed(stdout)) {
    std::fprintf(stderr, "rollcalc: cannot write to standard output: %s\n", std::strerror(errno));
    return kExitIoError;
  }
  return kExitOk;
}

int ComputeOne(std::span<const std::string_view> args, char mark) {
  std::optional<int> target = ParseTarget(args[0]);
  if (!target) return UsageError(RefusalKind::kBadTarget);
  RequestOutcome outcome = ComputeRequest(*target, {args[1], args[2], args[3]}, mark);
  if (outcome.fault) {
    // The status is the fault's whether or not standard error took its
    // text: a caller that closed it still learns what happened.
    Print(stderr, outcome.text);
    Print(stderr, "\n");
    std::fflush(stderr);
    return kExitFault;
  }
  Print(stdout, outcome.text);
  Print(stdout, "\n");
  if (!Flushed(stdout)) {
    std::fprintf(stderr, "rollcalc: cannot write the result: %s\n", std::strerror(errno));
    return kExitIoError;
  }
  return kExitOk;
}

}  // namespace

int RunCommandLine(std::span<const std::string_view> args, char mark) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "--version")) {
    if (args.size() > 1) return UsageError(RefusalKind::kTakesNothingElse, {Given(args[0])});
    return PrintInformation(args[0] == "--version" ? kVersion : Help());
  }
  if (args.size() == 1 && args[0] == "--batch") {
    return RunBatch(STDIN_FILENO, STDOUT_FILENO, OutputFormat::kTsv, mark);
  }
  if (IsNamedForm(args)) return RunNamedCommand(args, mark);
  if (args.size() != 4) return UsageError(RefusalKind::kExpectedFourTexts);
  return ComputeOne(args, mark);
}

}  // namespace rollcalc
