// SPDX-License-Identifier: MIT
// The window's layout as data: its 24 controls in order of creation, with
// class, place, caption, tab order, the handlers bound to their events and
// the name and description that assistive technology reads out.
#pragma once

#include "window/tform1.h"

#include <array>

enum class ControlKind { Picture, Label, Button, Field };

struct ControlLayout {
  const char* name;
  ControlKind kind;
  int left, top, width, height;  // in the client area, at 96 dpi
  const char* caption;           // "" for none
  int tab_order;                 // kNoTabStop for controls that take no focus
  TForm1::ClickHandler on_click;             // nullptr: no handler
  TForm1::KeyPressHandler on_key_press;      // fields only
  TEdit* TForm1::*field;                     // where a field is kept
  const char* accessible_name;               // what a screen reader calls it
  const char* accessible_description;        // and what it says it does
};

inline constexpr int kNoTabStop = -1;

// The window's own look.
inline constexpr int kClientWidth = 312;
inline constexpr int kClientHeight = 213;
inline constexpr int kDesignedLeft = 207;
inline constexpr int kDesignedTop = 142;

extern const std::array<ControlLayout, 24> kFormLayout;
