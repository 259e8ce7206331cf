// SPDX-License-Identifier: MIT
#include "window/form_layout.h"

using K = ControlKind;
using F = TForm1;

// clang-format off
const std::array<ControlLayout, 24> kFormLayout = {{
  // name       kind        left  top  width height caption              tab  OnClick            OnKeyPress          field
  //                accessible name, accessible description
  {"pic",      K::Picture,    8,   8,   33,   33, "",                   kNoTabStop, nullptr,      nullptr,            nullptr,
                  "エンブレム", "フィルムロールの絵"},
  {"Label1",   K::Label,     56,  16,  193,   25, "フィルムロール計算", kNoTabStop, nullptr,      nullptr,            nullptr,
                  "フィルムロール計算", "計算機の見出し"},
  {"Button1",  K::Button,     8,  56,  105,   25, "巻き外径(mm)",        1, &F::Button1Click,  nullptr,            nullptr,
                  "巻き外径(mm)", "他の三つの欄から巻き外径を計算します"},
  {"Button2",  K::Button,     8,  88,  105,   25, "コア外径(mm)",        2, &F::Button2Click,  nullptr,            nullptr,
                  "コア外径(mm)", "他の三つの欄からコア外径を計算します"},
  {"Button3",  K::Button,     8, 120,  105,   25, "フィルム厚さ(μ)",     3, &F::Button3Click,  nullptr,            nullptr,
                  "フィルム厚さ(μ)", "他の三つの欄からフィルム厚さを計算します"},
  {"Button4",  K::Button,     8, 152,  105,   25, "フィルム長さ(m)",     4, &F::Button4Click,  nullptr,            nullptr,
                  "フィルム長さ(m)", "他の三つの欄からフィルム長さを計算します"},
  {"Button9",  K::Button,     8, 184,  201,   25, "オールクリア",        5, &F::Button9Click,  nullptr,            nullptr,
                  "オールクリア", "四つの欄をすべて空にします"},
  {"Button10", K::Button,   216, 184,   89,   25, "終了",                6, &F::Button10Click, nullptr,            nullptr,
                  "終了", "位置を保存してプログラムを終了します"},
  {"Edit1",    K::Field,    120,  56,   89,   25, "",                    0, &F::Edit1Click,    &F::Edit1KeyPress,  &F::Edit1,
                  "巻き外径(mm)", "巻き外径の欄: 入力するか、計算結果を表示します"},
  {"Edit2",    K::Field,    120,  88,   89,   25, "",                    7, &F::Edit2Click,    &F::Edit2KeyPress,  &F::Edit2,
                  "コア外径(mm)", "コア外径の欄: 入力するか、計算結果を表示します"},
  {"Edit3",    K::Field,    120, 120,   89,   25, "",                    8, &F::Edit3Click,    &F::Edit3KeyPress,  &F::Edit3,
                  "フィルム厚さ(μ)", "フィルム厚さの欄: 入力するか、計算結果を表示します"},
  {"Button11", K::Button,   216,  56,   25,   25, "７",                  9, &F::Button11Click, nullptr,            nullptr,
                  "7", "最後にクリックした欄の末尾に 7 を入力します"},
  {"Button12", K::Button,   248,  56,   25,   25, "８",                 10, &F::Button12Click, nullptr,            nullptr,
                  "8", "最後にクリックした欄の末尾に 8 を入力します"},
  {"Button13", K::Button,   280,  56,   25,   25, "９",                 11, &F::Button13Click, nullptr,            nullptr,
                  "9", "最後にクリックした欄の末尾に 9 を入力します"},
  {"Button14", K::Button,   216,  88,   25,   25, "４",                 12, &F::Button14Click, nullptr,            nullptr,
                  "4", "最後にクリックした欄の末尾に 4 を入力します"},
  {"Button15", K::Button,   248,  88,   25,   25, "５",                 13, &F::Button15Click, nullptr,            nullptr,
                  "5", "最後にクリックした欄の末尾に 5 を入力します"},
  {"Button16", K::Button,   280,  88,   25,   25, "６",                 14, &F::Button16Click, nullptr,            nullptr,
                  "6", "最後にクリックした欄の末尾に 6 を入力します"},
  {"Button17", K::Button,   216, 120,   25,   25, "１",                 15, &F::Button17Click, nullptr,            nullptr,
                  "1", "最後にクリックした欄の末尾に 1 を入力します"},
  {"Button18", K::Button,   248, 120,   25,   25, "２",                 16, &F::Button18Click, nullptr,            nullptr,
                  "2", "最後にクリックした欄の末尾に 2 を入力します"},
  {"Button19", K::Button,   280, 120,   25,   25, "３",                 17, &F::Button19Click, nullptr,            nullptr,
                  "3", "最後にクリックした欄の末尾に 3 を入力します"},
  {"Button20", K::Button,   216, 152,   57,   25, "０",                 18, &F::Button20Click, nullptr,            nullptr,
                  "0", "最後にクリックした欄の末尾に 0 を入力します"},
  {"Button21", K::Button,   280, 152,   25,   25, "・",                 19, &F::Button21Click, nullptr,            nullptr,
                  ".", "最後にクリックした欄の末尾に小数点を入力します"},
  {"Button22", K::Button,   256,  16,   49,   25, "Ver.",               21, &F::Button22Click, nullptr,            nullptr,
                  "Ver.", "バージョン情報を表示します"},
  {"Edit4",    K::Field,    120, 152,   89,   25, "",                   20, &F::Edit4Click,    &F::Edit4KeyPress,  &F::Edit4,
                  "フィルム長さ(m)", "フィルム長さの欄: 入力するか、計算結果を表示します"},
}};
// clang-format on
