// SPDX-License-Identifier: MIT
#include "rollcalc/arguments.h"

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include "platform/wide_text.h"

namespace rollcalc {

// Splits the UTF-16 command line and narrows each argument after the program's name, falling back
// to argv when the split fails.
std::vector<std::string> CommandArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(win32::Narrow(wide[i]));
  // The array and its strings are one block, so it is freed only after the last Narrow.
  LocalFree(wide);
  return args;
}

}  // namespace rollcalc
