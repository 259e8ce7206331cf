// SPDX-License-Identifier: MIT
// A unit as people write it on a page: "μm" for rollcalc's "um", a power
// as a superscript ("g/cm³", "m²"). rollcalc itself reads and writes the
// plain spellings, which stay the values the page sends.
#pragma once

#include <string>
#include <string_view>

namespace web {

constexpr bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

inline std::string UnitShown(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool starts_unit = i == 0 || name[i - 1] == '/';
    if (c == 'u' && starts_unit && i + 1 < name.size() && name[i + 1] == 'm') {
      out += "μ";  // the Greek mu, as rollcalc's own second spelling
    } else if ((c == '2' || c == '3') && i > 0 && IsAsciiLetter(name[i - 1])) {
      out += c == '2' ? "²" : "³";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace web
