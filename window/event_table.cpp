// SPDX-License-Identifier: MIT
#include "window/event_table.h"

#include <array>
#include <utility>

namespace window {

namespace {

using F = TForm1;

// clang-format off
const std::array<std::pair<std::string_view, EventBinding>, 22> kEventTable = {{
  {"Button1",  {&F::Button1Click}},  {"Button2",  {&F::Button2Click}},
  {"Button3",  {&F::Button3Click}},  {"Button4",  {&F::Button4Click}},
  {"Button9",  {&F::Button9Click}},  {"Button10", {&F::Button10Click}},
  {"Button11", {&F::Button11Click}}, {"Button12", {&F::Button12Click}},
  {"Button13", {&F::Button13Click}}, {"Button14", {&F::Button14Click}},
  {"Button15", {&F::Button15Click}}, {"Button16", {&F::Button16Click}},
  {"Button17", {&F::Button17Click}}, {"Button18", {&F::Button18Click}},
  {"Button19", {&F::Button19Click}}, {"Button20", {&F::Button20Click}},
  {"Button21", {&F::Button21Click}}, {"Button22", {&F::Button22Click}},
  {"Edit1", {&F::Edit1Click, &F::Edit1KeyPress}}, {"Edit2", {&F::Edit2Click, &F::Edit2KeyPress}},
  {"Edit3", {&F::Edit3Click, &F::Edit3KeyPress}}, {"Edit4", {&F::Edit4Click, &F::Edit4KeyPress}},
}};
// clang-format on

}  // namespace

// Scans the table in order and compares names exactly, case included: "Edit1" yields both
// handlers, "Button1" only on_click, since the unset on_key_press keeps its nullptr default, and
// "edit1" matches nothing. The binding is returned by value and holds member pointers, so calling
// one needs a TForm1 object.
EventBinding EventsOf(std::string_view control) {
  for (const auto& [name, binding] : kEventTable)
    if (name == control) return binding;
  // Both pointers are null here, so a caller must test each before calling through it.
  return {};
}

}  // namespace window
