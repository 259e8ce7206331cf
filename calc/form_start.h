// SPDX-License-Identifier: MIT
// FormCreate's steps, in the order every window runs them: the keypad's
// target first, so that a position that cannot be read leaves the keypad
// working; then the saved position.
#pragma once

#include "calc/calculator.h"
#include "calc/form_host.h"

#include <optional>
#include <span>

namespace calc {

struct ScreenPoint {
  int left, top;
  bool operator==(const ScreenPoint&) const = default;
};

// A rectangle in screen pixels: a window's outer rectangle, or a screen's.
struct ScreenRect {
  int left, top, width, height;
};

// Sets the keypad's target, then reads the saved position: where the
// window's outer top-left corner goes, or nullopt when nothing was saved.
// `designed` is the window's outer rectangle as the design places it; a
// coordinate never saved keeps its corner's. A window that would meet none
// of `screens` (saved on a monitor since unplugged, or edited by hand) goes
// to the designed corner instead, so that it can never be lost; one that
// overlaps a screen by a single pixel stays where it was saved. With no
// screens known the saved position holds. A failure of the position memory
// leaves here after the keypad's target is set.
std::optional<ScreenPoint> StartForm(Calculator& model, FormHost& host, ScreenRect designed,
                                     std::span<const ScreenRect> screens);

}  // namespace calc
