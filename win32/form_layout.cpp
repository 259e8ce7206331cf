// SPDX-License-Identifier: MIT
#include "win32/form_layout.h"

namespace win32 {

// Holds the fonts and the fixed table that describe the form. FontOf goes by kind alone, so all
// buttons share one font and all fields another. The rows' order is separate from the tab order:
// Edit1 is the ninth row yet has tab order 0, and Edit4 is the last row with 20. Tab orders run
// from 0 to 21 with no gap or repeat. What arg means depends on the action beside it: a field
// number from 1 to 4, or the character a keypad button appends, so Button21 shows "・" but carries
// '.'.
FontSpec FontOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      // The only bold font of the form; the other kinds differ from each other in height alone.
      return {21, true};
    case ControlKind::Button:
      return {13, false};
    case ControlKind::Field:
      return {16, false};
    case ControlKind::Picture:
      // Leaves the switch instead of returning, so that a picture takes the window font below.
      break;
  }
  // Also catches a value outside the enumeration, which would otherwise run off the end of the
  // function without a result.
  return {kWindowFontHeight, false};
}

using K = ControlKind;
using A = Action;

// clang-format off
const std::array<ControlLayout, 24> kFormLayout = {{
  // name       kind        left  top  width height caption              tab         action          arg
  {"pic",      K::Picture,    8,   8,   33,   33, "",                   kNoTabStop, A::kNone,       0},
  {"Label1",   K::Label,     56,  16,  193,   25, "フィルムロール計算", kNoTabStop, A::kNone,       0},
  {"Button1",  K::Button,     8,  56,  105,   25, "巻き外径(mm)",        1,         A::kCompute,    1},
  {"Button2",  K::Button,     8,  88,  105,   25, "コア外径(mm)",        2,         A::kCompute,    2},
  {"Button3",  K::Button,     8, 120,  105,   25, "フィルム厚さ(μ)",     3,         A::kCompute,    3},
  {"Button4",  K::Button,     8, 152,  105,   25, "フィルム長さ(m)",     4,         A::kCompute,    4},
  {"Button9",  K::Button,     8, 184,  201,   25, "オールクリア",        5,         A::kAllClear,   0},
  {"Button10", K::Button,   216, 184,   89,   25, "終了",                6,         A::kExit,       0},
  {"Edit1",    K::Field,    120,  56,   89,   25, "",                    0,         A::kFieldClick, 1},
  {"Edit2",    K::Field,    120,  88,   89,   25, "",                    7,         A::kFieldClick, 2},
  {"Edit3",    K::Field,    120, 120,   89,   25, "",                    8,         A::kFieldClick, 3},
  {"Button11", K::Button,   216,  56,   25,   25, "７",                  9,         A::kKeypad,     '7'},
  {"Button12", K::Button,   248,  56,   25,   25, "８",                 10,         A::kKeypad,     '8'},
  {"Button13", K::Button,   280,  56,   25,   25, "９",                 11,         A::kKeypad,     '9'},
  {"Button14", K::Button,   216,  88,   25,   25, "４",                 12,         A::kKeypad,     '4'},
  {"Button15", K::Button,   248,  88,   25,   25, "５",                 13,         A::kKeypad,     '5'},
  {"Button16", K::Button,   280,  88,   25,   25, "６",                 14,         A::kKeypad,     '6'},
  {"Button17", K::Button,   216, 120,   25,   25, "１",                 15,         A::kKeypad,     '1'},
  {"Button18", K::Button,   248, 120,   25,   25, "２",                 16,         A::kKeypad,     '2'},
  {"Button19", K::Button,   280, 120,   25,   25, "３",                 17,         A::kKeypad,     '3'},
  {"Button20", K::Button,   216, 152,   57,   25, "０",                 18,         A::kKeypad,     '0'},
  {"Button21", K::Button,   280, 152,   25,   25, "・",                 19,         A::kKeypad,     '.'},
  {"Button22", K::Button,   256,  16,   49,   25, "Ver.",               21,         A::kVersion,    0},
  {"Edit4",    K::Field,    120, 152,   89,   25, "",                   20,         A::kFieldClick, 4},
}};
// clang-format on

}  // namespace win32
