// SPDX-License-Identifier: MIT
// The expected window (tests/expected/layout.tsv), read once: the design's
// own table, written apart from the program's form description, against
// which the tests check each window's real controls.
#pragma once

#include <string>
#include <vector>

namespace expected {

struct Control {
  std::string name;
  std::string kind;  // picture, label, button, field
  int left, top, width, height;
  int tab_order;        // -1: takes no focus
  std::string caption;  // empty for none
  std::string types;    // the character a keypad key types, else empty
};

struct Font {
  int height;
  bool bold;
};

struct Window {
  std::string caption;
  int client_width, client_height;
  int left, top;
  std::vector<Control> controls;  // in order of creation
  Font FontOf(const std::string& kind) const;
  const Control& ControlNamed(const std::string& name) const;
  // The names in tab order.
  std::vector<std::string> TabOrder() const;
  // What a screen reader calls `c` by the design: a keypad key what it
  // types, a field the caption of the button before it in its row, any
  // other control its caption; empty for a control of no caption (the
  // picture), whose name the form description alone gives.
  std::string NameByDesign(const Control& c) const;

  std::vector<std::pair<std::string, Font>> fonts;
};

const Window& Layout();

}  // namespace expected
