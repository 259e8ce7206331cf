// SPDX-License-Identifier: MIT
// Saves the window position into the settings file named by its argument
// over and over, as a close does (both values in one write), with changing
// values (left = i * 7919 - 400000 with top = -i), until it is killed. It writes one
// byte to its output when it starts saving, so that the test that kills it
// knows the writes are under way.
#include <unistd.h>

#include <cstdint>

#include "settings/ini_file.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  settings::TIniFile ini(argv[1]);
  if (write(STDOUT_FILENO, "r", 1) != 1) return 3;
  for (std::int32_t i = 0;; i = (i + 1) % 100000) {
    ini.WriteIntegers("form", {{"left", i * 7919 - 400000}, {"top", -i}});
  }
}
