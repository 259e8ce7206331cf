// SPDX-License-Identifier: MIT
// The calculator window as data, for every toolkit: the 24 controls in
// order of creation (name, kind, place at 96 dpi, caption, tab order, the
// action each runs, what assistive technology reads), the window's own
// size and place, its fonts and its colours. Each window builds its
// controls from this table and dispatches their events by the action named
// here; the tests check the real controls against an expected table of
// their own.
#pragma once

#include <array>
#include <string_view>

namespace calc::form {

enum class ControlKind { Picture, Label, Button, Field };

enum class ActionKind {
  kNone,        // pic, Label1: no event
  kCompute,     // Button1-4: the compute action of `field`
  kFieldClick,  // Edit1-4: a click on `field` (and Enter in it, the ring)
  kKeypad,      // Button11-21: `character` appended to the keypad's target
  kAllClear,    // Button9
  kExit,        // Button10: the close operation
  kVersion,     // Button22: the version box
};

struct Action {
  ActionKind kind = ActionKind::kNone;
  int field = 0;        // 1 to 4 for kCompute and kFieldClick
  char character = 0;   // for kKeypad
};

struct Rect {
  int left, top, width, height;  // in the client area, at 96 dpi
};

inline constexpr int kNoTabStop = -1;

struct Control {
  std::string_view name;
  ControlKind kind;
  Rect rect;
  std::string_view caption;  // UTF-8; empty for none
  int tab_order;             // kNoTabStop: takes no focus
  Action action;
  std::string_view accessible_name;         // what a screen reader calls it
  std::string_view accessible_description;  // and what it says it does
};

inline constexpr int kControlCount = 24;
extern const std::array<Control, kControlCount> kControls;

// The control named `name`; nullptr when there is none.
const Control* ControlNamed(std::string_view name);

// The window: client size, the designed place of its outer top-left corner
// (never scaled), and the height that the fields keep at every scale.
inline constexpr int kClientWidth = 312;
inline constexpr int kClientHeight = 213;
inline constexpr int kDesignedLeft = 207;
inline constexpr int kDesignedTop = 142;
inline constexpr int kFieldHeight = 25;

// Fonts: the faces in order of preference (the design face in its Japanese
// and its Latin name, then Japanese Gothic faces of other systems), the
// window font's character height (the basis of scaling) and each kind's own
// font, as character heights in pixels at 96 dpi.
inline constexpr std::array<std::string_view, 6> kFaces = {
    "ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "Noto Sans CJK JP", "Yu Gothic UI", "Meiryo UI"};
inline constexpr int kWindowFontHeight = 12;
struct Font {
  int height;
  bool bold;
};
// The font of a control of `kind`; a picture has none (the window font).
Font FontOf(ControlKind kind);

// Colours: the window, the buttons and the fields at rest are silver; the
// field of the last compute action is white; texts are black.
struct Rgb {
  int red, green, blue;
};
inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

}  // namespace calc::form
