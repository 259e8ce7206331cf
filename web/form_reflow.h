// SPDX-License-Identifier: MIT
// The form re-flowed for a finger: on a screen too narrow for the form's
// own proportions to give each control a touch target, the same controls
// stand in a grid written from their designed places. The top band stays on
// top, the rows of compute button and field follow, and the form's columns
// at and right of the keypad (the keypad, and what stands under it) move
// under the rows.
#pragma once

#include <string>

namespace web {

// The least side of a touch target, in CSS pixels, and the least side and
// spacing of a keypad key.
inline constexpr int kTouchTarget = 44;
inline constexpr int kKeypadKeySide = 48;
inline constexpr int kKeypadKeyGap = 8;
// The least text size of a button or field there (a phone zooms into a
// field of smaller text).
inline constexpr int kLeastTextSize = 16;

// The narrowest viewport (CSS pixels) at which the form scaled to the
// viewport's width still gives each button and field kTouchTarget on its
// shorter side; below it the form is re-flowed.
int NarrowestScaledWidth();

// The style sheet of the re-flowed form: a media query below
// NarrowestScaledWidth() that sets the custom property --reflowed to 1 on
// #form (the page's script reads it) and places every control in a grid.
std::string ReflowStyle();

}  // namespace web
