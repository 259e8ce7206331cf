// SPDX-License-Identifier: MIT
// Runs the built rollcalc under a fixed locale, so that the decimal mark is
// "." unless a test asks for another locale. ROLLCALC_UNDER_TEST in the
// environment names another program to run in its place (the Windows build
// under Wine).
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/rollcalc/run_process.h"

namespace rollcalc_test {

inline std::string RollcalcPath() {
  const char* other = std::getenv("ROLLCALC_UNDER_TEST");
  return other != nullptr && *other != '\0' ? other : ROLLCALC_PATH;
}

inline ProcessResult Rollcalc(std::vector<std::string> args,
                              std::string_view input = {},
                              std::vector<std::string> env = {"LC_ALL=C.UTF-8"}) {
  args.insert(args.begin(), RollcalcPath());
  return RunProcess(args, input, env);
}

}  // namespace rollcalc_test
