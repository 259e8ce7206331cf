#include "window/form_layout.h"

using K = ControlKind;
using F = TForm1;

// clang-format off
const std::array<ControlLayout, 24> kFormLayout = {{
  // name       kind        left  top  width height caption              tab  OnClick            OnKeyPress          field
  {"pic",      K::Picture,    8,   8,   33,   33, "",                   kNoTabStop, nullptr,      nullptr,            nullptr},
  {"Label1",   K::Label,     56,  16,  193,   25, "フィルムロール計算", kNoTabStop, nullptr,      nullptr,            nullptr},
  {"Button1",  K::Button,     8,  56,  105,   25, "巻き外径(mm)",        1, &F::Button1Click,  nullptr,            nullptr},
  {"Button2",  K::Button,     8,  88,  105,   25, "コア外径(mm)",        2, &F::Button2Click,  nullptr,            nullptr},
  {"Button3",  K::Button,     8, 120,  105,   25, "フィルム厚さ(μ)",     3, &F::Button3Click,  nullptr,            nullptr},
  {"Button4",  K::Button,     8, 152,  105,   25, "フィルム長さ(m)",     4, &F::Button4Click,  nullptr,            nullptr},
  {"Button9",  K::Button,     8, 184,  201,   25, "オールクリア",        5, &F::Button9Click,  nullptr,            nullptr},
  {"Button10", K::Button,   216, 184,   89,   25, "終了",                6, &F::Button10Click, nullptr,            nullptr},
  {"Edit1",    K::Field,    120,  56,   89,   25, "",                    0, &F::Edit1Click,    &F::Edit1KeyPress,  &F::Edit1},
  {"Edit2",    K::Field,    120,  88,   89,   25, "",                    7, &F::Edit2Click,    &F::Edit2KeyPress,  &F::Edit2},
  {"Edit3",    K::Field,    120, 120,   89,   25, "",                    8, &F::Edit3Click,    &F::Edit3KeyPress,  &F::Edit3},
  {"Button11", K::Button,   216,  56,   25,   25, "７",                  9, &F::Button11Click, nullptr,            nullptr},
  {"Button12", K::Button,   248,  56,   25,   25, "８",                 10, &F::Button12Click, nullptr,            nullptr},
  {"Button13", K::Button,   280,  56,   25,   25, "９",                 11, &F::Button13Click, nullptr,            nullptr},
  {"Button14", K::Button,   216,  88,   25,   25, "４",                 12, &F::Button14Click, nullptr,            nullptr},
  {"Button15", K::Button,   248,  88,   25,   25, "５",                 13, &F::Button15Click, nullptr,            nullptr},
  {"Button16", K::Button,   280,  88,   25,   25, "６",                 14, &F::Button16Click, nullptr,            nullptr},
  {"Button17", K::Button,   216, 120,   25,   25, "１",                 15, &F::Button17Click, nullptr,            nullptr},
  {"Button18", K::Button,   248, 120,   25,   25, "２",                 16, &F::Button18Click, nullptr,            nullptr},
  {"Button19", K::Button,   280, 120,   25,   25, "３",                 17, &F::Button19Click, nullptr,            nullptr},
  {"Button20", K::Button,   216, 152,   57,   25, "０",                 18, &F::Button20Click, nullptr,            nullptr},
  {"Button21", K::Button,   280, 152,   25,   25, "・",                 19, &F::Button21Click, nullptr,            nullptr},
  {"Button22", K::Button,   256,  16,   49,   25, "Ver.",               21, &F::Button22Click, nullptr,            nullptr},
  {"Edit4",    K::Field,    120, 152,   89,   25, "",                   20, &F::Edit4Click,    &F::Edit4KeyPress,  &F::Edit4},
}};
// clang-format on
