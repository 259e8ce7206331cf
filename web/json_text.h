// SPDX-License-Identifier: MIT
// A text as a JSON string literal, for the module's answers to the script.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace web {

inline std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      out += code;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace web
