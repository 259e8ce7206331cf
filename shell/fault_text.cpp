// SPDX-License-Identifier: MIT
#include "shell/fault_text.h"

namespace shell {

std::string FaultText(std::string message) {
  // The cast makes UTF-8 bytes from 0x80 up compare above '.', so a message ending in Japanese
  // gets the full stop too; one ending in '!' (0x21) stays as it is.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace shell
