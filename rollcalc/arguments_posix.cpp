// SPDX-License-Identifier: MIT
#include "rollcalc/arguments.h"

namespace rollcalc {

// Skips argv[0], the program's name; an argc of 0 gives an empty list.
std::vector<std::string> CommandArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace rollcalc
