// SPDX-License-Identifier: MIT
// Why rollcalc's named form refuses a request: the option at fault, so that
// a form can show the message beside its field, and what is wrong with it.
#pragma once

#include <string>
#include <string_view>

namespace rollcalc {

struct Refusal {
  std::string option;   // without "--" ("thickness"); empty: the request as a whole
  std::string message;  // "must be more than 0"

  // The text rollcalc prints after "rollcalc: ": "--thickness: must be more
  // than 0", or the message alone.
  std::string Reason() const {
    return option.empty() ? message : "--" + option + ": " + message;
  }
};

inline Refusal RefuseOption(std::string_view option, std::string message) {
  return {std::string(option), std::move(message)};
}

inline Refusal RefuseRequest(std::string message) { return {{}, std::move(message)}; }

}  // namespace rollcalc
