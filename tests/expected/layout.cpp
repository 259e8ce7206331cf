// SPDX-License-Identifier: MIT
#include "tests/expected/layout.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace expected {

// The table's text, compiled in (layout_text.cpp.in).
extern const char* const kLayoutText;

namespace {

// A field of "-" becomes empty. The dash matters at the end of a row, because getline yields no
// field after a final tab and the row would come out one short.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field == "-" ? "" : field);
  return fields;
}

// Rows may come in any order, but controls keep the order of the text. An unknown row throws, as
// does a number that stoi cannot read.
Window Parse(const std::string& text) {
  Window w{};
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = Split(line);
    if (f[0] == "window" && f[1] == "caption") {
      w.caption = f.at(2);
    } else if (f[0] == "window" && f[1] == "client") {
      w.client_width = std::stoi(f.at(2));
      w.client_height = std::stoi(f.at(3));
    } else if (f[0] == "window" && f[1] == "position") {
      w.left = std::stoi(f.at(2));
      w.top = std::stoi(f.at(3));
    } else if (f[0] == "font") {
      w.fonts.push_back({f.at(1), Font{std::stoi(f.at(2)), f.at(3) == "bold"}});
    } else if (f[0] == "control" && f.size() == 10) {
      // The size test above makes the unchecked indexes valid; a control row of any other length
      // falls through to the throw. An empty tab field becomes -1.
      w.controls.push_back({f[1], f[2], std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5]), std::stoi(f[6]),
                            f[7].empty() ? -1 : std::stoi(f[7]), f[8], f[9]});
    } else {
      throw std::runtime_error("tests/expected/layout.tsv: cannot read: " + line);
    }
  }
  return w;
}

}  // namespace

Font Window::FontOf(const std::string& kind) const {
  for (const auto& [k, font] : fonts)
    if (k == kind) return font;
  throw std::out_of_range("no font for " + kind);
}

// The reference points into controls, so it lasts only while that vector is unchanged.
const Control& Window::ControlNamed(const std::string& name) const {
  for (const Control& c : controls)
    if (c.name == name) return c;
  throw std::out_of_range("no control " + name);
}

// The map sorts by tab number, so gaps do no harm, but of two controls sharing a number only the
// later one is listed.
std::vector<std::string> Window::TabOrder() const {
  std::map<int, std::string> order;
  for (const Control& c : controls)
    if (c.tab_order >= 0) order[c.tab_order] = c.name;
  std::vector<std::string> names;
  for (const auto& [n, name] : order) names.push_back(name);
  return names;
}

std::string Window::NameByDesign(const Control& c) const {
  if (!c.types.empty()) return c.types;
  if (c.kind != "field") return c.caption;
  const Control* before = nullptr;
  // Picks the nearest button to the left with exactly the same top: for a field at left 200 and
  // buttons at 10 and 100, the one at 100.
  for (const Control& b : controls)
    if (b.kind == "button" && b.top == c.top && b.left < c.left && (before == nullptr || b.left > before->left))
      before = &b;
  if (before == nullptr) throw std::out_of_range("no button before field " + c.name);
  return before->caption;
}

const Window& Layout() {
  // Parsed on the first call and kept for the rest of the run; if Parse throws, the next call
  // tries again.
  static const Window window = Parse(kLayoutText);
  return window;
}

}  // namespace expected
