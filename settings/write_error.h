// SPDX-License-Identifier: MIT
// The one failure of the settings file: it cannot be written. Its text is
// what the fault box says ("<path> に書き込めません"); the window's host turns
// it into the calculator's failure where the window meets it.
#pragma once

#include <stdexcept>
#include <string>

namespace settings {

class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace settings
