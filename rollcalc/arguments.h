// SPDX-License-Identifier: MIT
// The command line's arguments as UTF-8 texts, as the platform gives them.
#pragma once

#include <string>
#include <vector>

namespace rollcalc {

// The arguments after the program's name. On Windows they are taken from the
// UTF-16 command line, since main's argv holds them in the ANSI code page,
// where "μ" and every Japanese character are lost.
std::vector<std::string> CommandArguments(int argc, char** argv);

}  // namespace rollcalc
