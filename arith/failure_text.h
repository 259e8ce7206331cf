// SPDX-License-Identifier: MIT
// The two texts a user reads in place of a result, for every program over
// the arithmetic: the field message, and the fault box's text of a failure.
#pragma once

#include <string>
#include <string_view>

namespace arith {

// The field message for inputs that are no numbers or admit no solution.
inline constexpr std::string_view kFieldMessage = "数値不正";

// The message with a full stop appended when it is not empty and its last
// character sorts after '.' as unsigned bytes. In UTF-8 the last byte of a
// multi-byte character is always above 0x2E, so every Japanese character
// and half-width katakana gets one; the bytes 0x01..0x2E (controls, space,
// and the punctuation from '!' to '.') get none.
inline std::string FaultText(std::string message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace arith
