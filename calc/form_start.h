// SPDX-License-Identifier: MIT
// FormCreate's steps, in the order every window runs them: the keypad's
// target first, so that a position that cannot be read leaves the keypad
// working; then the saved position.
#pragma once

#include "calc/calculator.h"
#include "calc/form_host.h"

#include <optional>

namespace calc {

struct ScreenPoint {
  int left, top;
  bool operator==(const ScreenPoint&) const = default;
};

// Sets the keypad's target, then reads the saved position: where the
// window's outer top-left corner goes (a coordinate never saved keeps
// `current`), or nullopt when nothing was saved. A failure of the position
// memory leaves here after the keypad's target is set.
std::optional<ScreenPoint> StartForm(Calculator& model, FormHost& host, ScreenPoint current);

}  // namespace calc
