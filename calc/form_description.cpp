// SPDX-License-Identifier: MIT
#include "calc/form_description.h"

#include <algorithm>

namespace calc::form {

namespace {

using K = ControlKind;
using A = ActionKind;

constexpr Action None{};
constexpr Action Compute(int k) { return {A::kCompute, k, 0}; }
constexpr Action FieldClick(int k) { return {A::kFieldClick, k, 0}; }
constexpr Action Keypad(char c) { return {A::kKeypad, 0, c}; }
constexpr Action Do(ActionKind kind) { return {kind, 0, 0}; }

}  // namespace

// clang-format off
const std::array<Control, kControlCount> kControls = {{
  // name      kind        left top width height  caption              tab         action
  //           accessible name, accessible description
  {"pic",      K::Picture, {  8,   8,  33, 33}, "",                   kNoTabStop, None,
               "エンブレム", "フィルムロールの絵"},
  {"Label1",   K::Label,   { 56,  16, 193, 25}, "フィルムロール計算", kNoTabStop, None,
               "フィルムロール計算", "計算機の見出し"},
  {"Button1",  K::Button,  {  8,  56, 105, 25}, "巻き外径(mm)",        1, Compute(1),
               "巻き外径(mm)", "他の三つの欄から巻き外径を計算します"},
  {"Button2",  K::Button,  {  8,  88, 105, 25}, "コア外径(mm)",        2, Compute(2),
               "コア外径(mm)", "他の三つの欄からコア外径を計算します"},
  {"Button3",  K::Button,  {  8, 120, 105, 25}, "フィルム厚さ(μ)",     3, Compute(3),
               "フィルム厚さ(μ)", "他の三つの欄からフィルム厚さを計算します"},
  {"Button4",  K::Button,  {  8, 152, 105, 25}, "フィルム長さ(m)",     4, Compute(4),
               "フィルム長さ(m)", "他の三つの欄からフィルム長さを計算します"},
  {"Button9",  K::Button,  {  8, 184, 201, 25}, "オールクリア",        5, Do(A::kAllClear),
               "オールクリア", "四つの欄をすべて空にします"},
  {"Button10", K::Button,  {216, 184,  89, 25}, "終了",                6, Do(A::kExit),
               "終了", "位置を保存してプログラムを終了します"},
  {"Edit1",    K::Field,   {120,  56,  89, 25}, "",                    0, FieldClick(1),
               "巻き外径(mm)", "巻き外径の欄: 入力するか、計算結果を表示します"},
  {"Edit2",    K::Field,   {120,  88,  89, 25}, "",                    7, FieldClick(2),
               "コア外径(mm)", "コア外径の欄: 入力するか、計算結果を表示します"},
  {"Edit3",    K::Field,   {120, 120,  89, 25}, "",                    8, FieldClick(3),
               "フィルム厚さ(μ)", "フィルム厚さの欄: 入力するか、計算結果を表示します"},
  {"Button11", K::Button,  {216,  56,  25, 25}, "７",                  9, Keypad('7'),
               "7", "最後にクリックした欄の末尾に 7 を入力します"},
  {"Button12", K::Button,  {248,  56,  25, 25}, "８",                 10, Keypad('8'),
               "8", "最後にクリックした欄の末尾に 8 を入力します"},
  {"Button13", K::Button,  {280,  56,  25, 25}, "９",                 11, Keypad('9'),
               "9", "最後にクリックした欄の末尾に 9 を入力します"},
  {"Button14", K::Button,  {216,  88,  25, 25}, "４",                 12, Keypad('4'),
               "4", "最後にクリックした欄の末尾に 4 を入力します"},
  {"Button15", K::Button,  {248,  88,  25, 25}, "５",                 13, Keypad('5'),
               "5", "最後にクリックした欄の末尾に 5 を入力します"},
  {"Button16", K::Button,  {280,  88,  25, 25}, "６",                 14, Keypad('6'),
               "6", "最後にクリックした欄の末尾に 6 を入力します"},
  {"Button17", K::Button,  {216, 120,  25, 25}, "１",                 15, Keypad('1'),
               "1", "最後にクリックした欄の末尾に 1 を入力します"},
  {"Button18", K::Button,  {248, 120,  25, 25}, "２",                 16, Keypad('2'),
               "2", "最後にクリックした欄の末尾に 2 を入力します"},
  {"Button19", K::Button,  {280, 120,  25, 25}, "３",                 17, Keypad('3'),
               "3", "最後にクリックした欄の末尾に 3 を入力します"},
  {"Button20", K::Button,  {216, 152,  57, 25}, "０",                 18, Keypad('0'),
               "0", "最後にクリックした欄の末尾に 0 を入力します"},
  {"Button21", K::Button,  {280, 152,  25, 25}, "・",                 19, Keypad('.'),
               ".", "最後にクリックした欄の末尾に小数点を入力します"},
  {"Button22", K::Button,  {256,  16,  49, 25}, "Ver.",               21, Do(A::kVersion),
               "Ver.", "バージョン情報を表示します"},
  {"Edit4",    K::Field,   {120, 152,  89, 25}, "",                   20, FieldClick(4),
               "フィルム長さ(m)", "フィルム長さの欄: 入力するか、計算結果を表示します"},
}};
// clang-format on

const Control* ControlNamed(std::string_view name) {
  const auto found = std::find_if(kControls.begin(), kControls.end(), [name](const Control& c) { return c.name == name; });
  return found == kControls.end() ? nullptr : &*found;
}

Font FontOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return {21, true};
    case ControlKind::Button:
      return {13, false};
    case ControlKind::Field:
      return {16, false};
    case ControlKind::Picture:
      break;
  }
  return {kWindowFontHeight, false};
}

}  // namespace calc::form
