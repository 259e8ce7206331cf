// SPDX-License-Identifier: MIT
#include "calc/fault_text.h"

namespace calc {

// Finishes a message for display, judging by its last byte alone.
std::string FaultText(std::string message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace calc
