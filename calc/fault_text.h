// SPDX-License-Identifier: MIT
// The text that the fault box shows for a failure's message.
#pragma once

#include <string>

namespace calc {

// The message with a full stop appended when it is not empty and its last
// character sorts after '.' as unsigned bytes. In UTF-8 the last byte of a
// multi-byte character is always above 0x2E, so every Japanese character
// and half-width katakana gets one; the bytes 0x01..0x2E (controls, space,
// and the punctuation from '!' to '.') get none.
std::string FaultText(std::string message);

}  // namespace calc
