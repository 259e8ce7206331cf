// SPDX-License-Identifier: MIT
// rollcalc: the calculator's compute action on the command line.
#include <string_view>
#include <vector>

#include "arith/decimal_text.h"
#include "arith/fp_env.h"
#include "rollcalc/command_line.h"

int main(int argc, char** argv) {
  arith::SetupFloatingPoint();
  const char mark = arith::ReadDecimalMarkFromLocale();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return rollcalc::RunCommandLine(args, mark);
}
