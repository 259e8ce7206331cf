// SPDX-License-Identifier: MIT
// The Win32 window's layout as data: the 24 controls in order of creation,
// with class, place, caption, tab order and what each control's event does
// in the calculator model. The same table as the Linux window's; here an
// action names the model's operation instead of a toolkit handler.
#pragma once

#include <array>

namespace win32 {

enum class ControlKind { Picture, Label, Button, Field };

// What a button's click or a field's click does.
enum class Action {
  kNone,
  kCompute,     // Button1-4: compute field `arg`
  kFieldClick,  // Edit1-4: field `arg` clicked
  kAllClear,    // Button9
  kExit,        // Button10
  kKeypad,      // Button11-21: append the character `arg`
  kVersion,     // Button22
};

struct ControlLayout {
  const char* name;
  ControlKind kind;
  int left, top, width, height;  // in the client area, at 96 dpi
  const char* caption;           // UTF-8; "" for none
  int tab_order;                 // kNoTabStop for controls that take no focus
  Action action;
  int arg;                       // field number or keypad character
};

inline constexpr int kNoTabStop = -1;
inline constexpr int kClientWidth = 312;
inline constexpr int kClientHeight = 213;
inline constexpr int kDesignedLeft = 207;
inline constexpr int kDesignedTop = 142;
// Fields keep this height at every scale.
inline constexpr int kFieldHeight = 25;

// The window font (the basis of scaling) and each kind's own font, as
// character heights in pixels at 96 dpi.
inline constexpr int kWindowFontHeight = 12;
struct FontSpec {
  int height;
  bool bold;
};
FontSpec FontOf(ControlKind kind);

inline constexpr const wchar_t* kDesignFace = L"ＭＳ Ｐゴシック";

extern const std::array<ControlLayout, 24> kFormLayout;

}  // namespace win32
