// SPDX-License-Identifier: MIT
// Runs a program as a child process with the given standard input and
// collects its standard output, standard error and exit status.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace rollcalc_test {

struct ProcessResult {
  int exit_code = -1;  // -1 when the process did not exit normally
  std::string out;
  std::string err;
  bool timed_out = false;  // killed at the time limit
};

// A child that neither ends nor closes its output within this time is
// killed, so that a hanging program fails its test instead of stalling it.
inline constexpr std::chrono::milliseconds kProcessTimeLimit = std::chrono::seconds(60);

// `args` starts with the program path. `env` entries NAME=VALUE are added to
// (or replace those of) the test's own environment.
ProcessResult RunProcess(const std::vector<std::string>& args,
                         std::string_view input,
                         const std::vector<std::string>& env = {},
                         std::chrono::milliseconds timeLimit = kProcessTimeLimit);

}  // namespace rollcalc_test
