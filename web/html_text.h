// SPDX-License-Identifier: MIT
// Text as HTML writes it, for the markup written at build time.
#pragma once

#include <string>
#include <string_view>

namespace web {

inline std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace web
