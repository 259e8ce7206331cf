// SPDX-License-Identifier: MIT
// Runs the built rollcalc under a fixed locale, so that the decimal mark is
// "." unless a test asks for another locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/rollcalc/run_process.h"

namespace rollcalc_test {

inline ProcessResult Rollcalc(std::vector<std::string> args,
                              std::string_view input = {},
                              std::vector<std::string> env = {"LC_ALL=C.UTF-8"}) {
  args.insert(args.begin(), ROLLCALC_PATH);
  return RunProcess(args, input, env);
}

}  // namespace rollcalc_test
