// SPDX-License-Identifier: MIT
// The calculator window as data, for every toolkit: the controls in
// order of creation (name, kind, place at 96 dpi, caption, tab order, the
// action each runs, what assistive technology reads), the window's own
// size and place, its fonts and its colours. Each window builds its
// controls from this table and dispatches their events by the action named
// here (calc/form_dispatch.h); the tests check the real controls against
// an expected table of their own.
#pragma once

#include <cstddef>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace calc::form {

enum class ControlKind { Picture, Label, Button, Field };

// Every kind, each at the place of its value: a table by kind (a window's
// fonts) takes its size from this one.
inline constexpr auto kControlKinds =
    std::to_array({ControlKind::Picture, ControlKind::Label, ControlKind::Button, ControlKind::Field});
inline constexpr std::size_t kControlKindCount = kControlKinds.size();

enum class ActionKind {
  kNone,        // pic, Label1: no event
  kCompute,     // Button1-4: the compute action of `field`
  kFieldClick,  // Edit1-4: a click on `field` (and Enter in it, the ring)
  kKeypad,      // Button11-21: `character` appended to the keypad's target
                //   (kDecimalPointKey: the decimal mark in use)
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

// The character of the keypad's decimal point key 「・」: the calculator
// types the decimal mark of its field texts for it, which is this full stop
// under Japanese settings and a comma in German.
inline constexpr char kDecimalPointKey = '.';

struct Control {
  std::string_view name;
  ControlKind kind;
  Rect rect;
  std::string_view caption;  // UTF-8; empty for none
  int tab_order;             // kNoTabStop: takes no focus
  Action action;
  // What a screen reader calls it, where no caption says it (the emblem):
  // empty for every other control, which is called by its caption, a field
  // by its compute button's, a keypad key by what it types
  // (AccessibleNameOf).
  std::string_view own_name;
  std::string_view accessible_description;  // what a screen reader says it does
};

namespace detail {

constexpr Action None{};
constexpr Action Compute(int k) { return {ActionKind::kCompute, k, 0}; }
constexpr Action FieldClick(int k) { return {ActionKind::kFieldClick, k, 0}; }
constexpr Action Keypad(char c) { return {ActionKind::kKeypad, 0, c}; }
constexpr Action Do(ActionKind kind) { return {kind, 0, 0}; }

}  // namespace detail

// The controls in order of creation; every count of the windows is derived
// from this table.
// clang-format off
inline constexpr auto kControls = std::to_array<Control>({
  // name      kind        left top width height  caption              tab         action
  //           own accessible name (none: the caption's), accessible description
  {"pic",      ControlKind::Picture, {  8,   8,  33, 33}, "",                   kNoTabStop, detail::None,
               "エンブレム", "フィルムロールの絵"},
  {"Label1",   ControlKind::Label,   { 56,  16, 193, 25}, "フィルムロール計算", kNoTabStop, detail::None,
               "", "計算機の見出し"},
  {"Button1",  ControlKind::Button,  {  8,  56, 105, 25}, "巻き外径(mm)",        1, detail::Compute(1),
               "", "他の三つの欄から巻き外径を計算します"},
  {"Button2",  ControlKind::Button,  {  8,  88, 105, 25}, "コア外径(mm)",        2, detail::Compute(2),
               "", "他の三つの欄からコア外径を計算します"},
  {"Button3",  ControlKind::Button,  {  8, 120, 105, 25}, "フィルム厚さ(μ)",     3, detail::Compute(3),
               "", "他の三つの欄からフィルム厚さを計算します"},
  {"Button4",  ControlKind::Button,  {  8, 152, 105, 25}, "フィルム長さ(m)",     4, detail::Compute(4),
               "", "他の三つの欄からフィルム長さを計算します"},
  {"Button9",  ControlKind::Button,  {  8, 184, 201, 25}, "オールクリア",        5, detail::Do(ActionKind::kAllClear),
               "", "四つの欄をすべて空にします"},
  {"Button10", ControlKind::Button,  {216, 184,  89, 25}, "終了",                6, detail::Do(ActionKind::kExit),
               "", "位置を保存してプログラムを終了します"},
  {"Edit1",    ControlKind::Field,   {120,  56,  89, 25}, "",                    0, detail::FieldClick(1),
               "", "巻き外径の欄: 入力するか、計算結果を表示します"},
  {"Edit2",    ControlKind::Field,   {120,  88,  89, 25}, "",                    7, detail::FieldClick(2),
               "", "コア外径の欄: 入力するか、計算結果を表示します"},
  {"Edit3",    ControlKind::Field,   {120, 120,  89, 25}, "",                    8, detail::FieldClick(3),
               "", "フィルム厚さの欄: 入力するか、計算結果を表示します"},
  {"Button11", ControlKind::Button,  {216,  56,  25, 25}, "７",                  9, detail::Keypad('7'),
               "", "最後にクリックした欄の末尾に 7 を入力します"},
  {"Button12", ControlKind::Button,  {248,  56,  25, 25}, "８",                 10, detail::Keypad('8'),
               "", "最後にクリックした欄の末尾に 8 を入力します"},
  {"Button13", ControlKind::Button,  {280,  56,  25, 25}, "９",                 11, detail::Keypad('9'),
               "", "最後にクリックした欄の末尾に 9 を入力します"},
  {"Button14", ControlKind::Button,  {216,  88,  25, 25}, "４",                 12, detail::Keypad('4'),
               "", "最後にクリックした欄の末尾に 4 を入力します"},
  {"Button15", ControlKind::Button,  {248,  88,  25, 25}, "５",                 13, detail::Keypad('5'),
               "", "最後にクリックした欄の末尾に 5 を入力します"},
  {"Button16", ControlKind::Button,  {280,  88,  25, 25}, "６",                 14, detail::Keypad('6'),
               "", "最後にクリックした欄の末尾に 6 を入力します"},
  {"Button17", ControlKind::Button,  {216, 120,  25, 25}, "１",                 15, detail::Keypad('1'),
               "", "最後にクリックした欄の末尾に 1 を入力します"},
  {"Button18", ControlKind::Button,  {248, 120,  25, 25}, "２",                 16, detail::Keypad('2'),
               "", "最後にクリックした欄の末尾に 2 を入力します"},
  {"Button19", ControlKind::Button,  {280, 120,  25, 25}, "３",                 17, detail::Keypad('3'),
               "", "最後にクリックした欄の末尾に 3 を入力します"},
  {"Button20", ControlKind::Button,  {216, 152,  57, 25}, "０",                 18, detail::Keypad('0'),
               "", "最後にクリックした欄の末尾に 0 を入力します"},
  {"Button21", ControlKind::Button,  {280, 152,  25, 25}, "・",                 19, detail::Keypad(kDecimalPointKey),
               "", "最後にクリックした欄の末尾に小数点を入力します"},
  {"Button22", ControlKind::Button,  {256,  16,  49, 25}, "Ver.",               21, detail::Do(ActionKind::kVersion),
               "", "バージョン情報を表示します"},
  {"Edit4",    ControlKind::Field,   {120, 152,  89, 25}, "",                   20, detail::FieldClick(4),
               "", "フィルム長さの欄: 入力するか、計算結果を表示します"},
});
// clang-format on

inline constexpr int kControlCount = static_cast<int>(kControls.size());

// The place in kControls of the control named `name`; -1 when there is none.
// By index, not by pointer: under GCC's -fsanitize=undefined a pointer into
// the table is no constant expression.
constexpr int IndexOfControl(std::string_view name) {
  for (std::size_t i = 0; i < kControls.size(); ++i)
    if (kControls[i].name == name) return static_cast<int>(i);
  return -1;
}

// The control named `name`; nullptr when there is none.
constexpr const Control* ControlNamed(std::string_view name) {
  const int i = IndexOfControl(name);
  return i < 0 ? nullptr : &kControls[static_cast<std::size_t>(i)];
}

// The control named `name`, found while compiling: a name that is no
// control's does not build.
consteval const Control& ControlOf(std::string_view name) {
  const int i = IndexOfControl(name);
  if (i < 0) throw "no control of that name in calc::form::kControls";
  return kControls[static_cast<std::size_t>(i)];
}

namespace detail {

// A keypad character as text of its own (a view of a literal, never of a
// copy of the table): empty for a character no key types.
constexpr std::string_view TypedText(char c) {
  constexpr std::string_view kTyped = "0123456789.";
  const std::size_t at = kTyped.find(c);
  return at == std::string_view::npos ? std::string_view{} : kTyped.substr(at, 1);
}

// The name by the control's caption, its field or its key, before an own name.
constexpr std::string_view NameByCaption(const Control& c) {
  if (c.action.kind == ActionKind::kKeypad) return TypedText(c.action.character);
  if (c.action.kind == ActionKind::kFieldClick) {
    for (const Control& button : kControls)
      if (button.action.kind == ActionKind::kCompute && button.action.field == c.action.field) return button.caption;
    return {};
  }
  return c.caption;
}

}  // namespace detail

// What a screen reader calls `c`: its own name if it has one, else a keypad
// key what it types (the decimal point key the full stop), a field the
// caption of the button that computes it, any other control its caption.
constexpr std::string_view AccessibleNameOf(const Control& c) {
  return c.own_name.empty() ? detail::NameByCaption(c) : c.own_name;
}

// What a screen reader calls `c` where the field texts' decimal mark is
// `decimal_mark`: the decimal point key is called by the mark it types.
inline std::string AccessibleName(const Control& c, char decimal_mark) {
  if (c.action.kind == ActionKind::kKeypad && c.action.character == kDecimalPointKey)
    return std::string(1, decimal_mark);
  return std::string(AccessibleNameOf(c));
}

// The controls of `kind`.
constexpr int CountOf(ControlKind kind) {
  int n = 0;
  for (const Control& c : kControls) n += c.kind == kind ? 1 : 0;
  return n;
}

// The fields: field k (1 to kFieldControls) is the one whose action is the
// click on field k.
inline constexpr int kFieldControls = CountOf(ControlKind::Field);

// The controls that take the focus; their tab orders are 0 to
// kTabStopCount - 1, each once.
constexpr int CountTabStops() {
  int n = 0;
  for (const Control& c : kControls) n += c.tab_order != kNoTabStop ? 1 : 0;
  return n;
}
inline constexpr int kTabStopCount = CountTabStops();

namespace detail {

constexpr bool TabOrdersRunOnce() {
  for (int order = 0; order < kTabStopCount; ++order) {
    int seen = 0;
    for (const Control& c : kControls) seen += c.tab_order == order ? 1 : 0;
    if (seen != 1) return false;
  }
  return true;
}

// Each field clicks its own number, 1 to kFieldControls, once; no other
// control clicks a field; a compute action names a field that exists.
constexpr bool FieldsNumberedOnce() {
  for (int k = 1; k <= kFieldControls; ++k) {
    int seen = 0;
    for (const Control& c : kControls) seen += c.kind == ControlKind::Field && c.action.field == k ? 1 : 0;
    if (seen != 1) return false;
  }
  for (const Control& c : kControls) {
    const bool fieldClick = c.action.kind == ActionKind::kFieldClick;
    if (fieldClick != (c.kind == ControlKind::Field)) return false;
    const bool needsField = fieldClick || c.action.kind == ActionKind::kCompute;
    if (needsField && (c.action.field < 1 || c.action.field > kFieldControls)) return false;
  }
  return true;
}

// Each kind at the place of its value, and every control's kind among them.
constexpr bool KindsListed() {
  for (std::size_t i = 0; i < kControlKinds.size(); ++i)
    if (static_cast<std::size_t>(kControlKinds[i]) != i) return false;
  for (const Control& c : kControls)
    if (static_cast<std::size_t>(c.kind) >= kControlKindCount) return false;
  return true;
}

// Every control is called something, and an own name says what no caption
// says: one that repeats the caption's words is a copy to drift apart.
constexpr bool AccessibleNamesGiven() {
  for (const Control& c : kControls) {
    if (AccessibleNameOf(c).empty()) return false;
    if (!c.own_name.empty() && c.own_name == NameByCaption(c)) return false;
  }
  return true;
}

constexpr bool NamesDiffer() {
  for (std::size_t i = 0; i < kControls.size(); ++i)
    for (std::size_t j = i + 1; j < kControls.size(); ++j)
      if (kControls[i].name == kControls[j].name) return false;
  return true;
}

}  // namespace detail

static_assert(detail::TabOrdersRunOnce(), "the tab orders of the controls are 0 to kTabStopCount - 1, each once");
static_assert(detail::FieldsNumberedOnce(), "each field clicks its own number once, and only fields click fields");
static_assert(detail::NamesDiffer(), "two controls of the same name");
static_assert(detail::AccessibleNamesGiven(),
              "every control has an accessible name, and an own name only where its caption does not say it");
static_assert(detail::KindsListed(), "kControlKinds lists each kind at the place of its value, and every kind in use");

// The window: client size and the designed place of its outer top-left
// corner (never scaled).
inline constexpr int kClientWidth = 312;
inline constexpr int kClientHeight = 213;
inline constexpr int kDesignedLeft = 207;
inline constexpr int kDesignedTop = 142;

namespace detail {

// A control's name as a template argument: the compiler's message about a
// template names the control.
template <std::size_t N>
struct NameText {
  char text[N]{};
};
template <std::size_t I>
consteval auto NameTextOf() {
  NameText<kControls[I].name.size() + 1> name;
  for (std::size_t i = 0; i < kControls[I].name.size(); ++i) name.text[i] = kControls[I].name[i];
  return name;
}

constexpr bool InsideClientArea(const Rect& r) {
  return r.left >= 0 && r.top >= 0 && r.width > 0 && r.height > 0 && r.left + r.width <= kClientWidth &&
         r.top + r.height <= kClientHeight;
}

template <NameText kName, bool kInside>
struct ControlInClientArea {
  static_assert(kInside, "the control named above does not lie inside the client area (kClientWidth x kClientHeight)");
  static constexpr bool value = kInside;
};

template <std::size_t... I>
constexpr bool EveryControlInClientArea(std::index_sequence<I...>) {
  return (ControlInClientArea<NameTextOf<I>(), InsideClientArea(kControls[I].rect)>::value && ...);
}

// Two controls overlap when they share more than an edge: a click on the
// shared place would reach only one of them, and one hides the other.
constexpr bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

template <NameText kName, NameText kOtherName, bool kApart>
struct ControlsApart {
  static_assert(kApart, "the two controls named above overlap: each control has a place of its own");
  static constexpr bool value = kApart;
};

// Control I against every control after it.
template <std::size_t I, std::size_t... J>
constexpr bool ApartFromThoseAfter(std::index_sequence<J...>) {
  return (ControlsApart<NameTextOf<I>(), NameTextOf<I + 1 + J>(),
                        !Overlap(kControls[I].rect, kControls[I + 1 + J].rect)>::value &&
          ...);
}

template <std::size_t... I>
constexpr bool NoControlsOverlap(std::index_sequence<I...>) {
  return (ApartFromThoseAfter<I>(std::make_index_sequence<kControls.size() - 1 - I>{}) && ...);
}

}  // namespace detail

static_assert(detail::EveryControlInClientArea(std::make_index_sequence<kControls.size()>{}),
              "every control lies inside the client area");
static_assert(detail::NoControlsOverlap(std::make_index_sequence<kControls.size()>{}),
              "no two controls overlap");

// Fonts: the faces in order of preference (the design face in its Japanese
// and its Latin name, then Japanese Gothic faces of other systems), the
// window font's character height (the basis of scaling) and each kind's own
// font, as character heights in pixels at 96 dpi.
inline constexpr auto kFaces = std::to_array<std::string_view>(
    {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "Noto Sans CJK JP", "Yu Gothic UI", "Meiryo UI"});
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
