#include "shell/rollcalc/fault_text.h"

namespace rollcalc {

std::string FaultBoxText(std::string_view message) {
  std::string text(message);
  // In UTF-8 the last byte of a multi-byte character is a continuation byte
  // (0x80 and above), so comparing the last byte decides for the whole
  // character, as the comparison of a double-byte character's lead byte did.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace rollcalc
