// SPDX-License-Identifier: MIT
// rollcalc: the calculator's compute action on the command line.
#include <string>
#include <string_view>
#include <vector>

#include "arith/decimal_text.h"
#include "arith/fp_env.h"
#include "rollcalc/arguments.h"
#include "rollcalc/command_line.h"
#include "rollcalc/std_streams.h"

// Sets up the streams and the floating-point environment before any argument is handled; the
// command's result becomes the exit status.
int main(int argc, char** argv) {
  rollcalc::PrepareStandardStreams();
  arith::SetupFloatingPoint();
  const char mark = arith::ReadDecimalMarkFromLocale();
  const std::vector<std::string> texts = rollcalc::CommandArguments(argc, argv);
  // These views point into texts, which must stay unchanged while args is in use.
  const std::vector<std::string_view> args(texts.begin(), texts.end());
  return rollcalc::RunCommandLine(args, mark);
}
