// SPDX-License-Identifier: MIT
#include "web/form_reflow.h"

#include "calc/form_description.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace web {

namespace form = calc::form;

namespace {

// The grid of the re-flowed form: six columns, so that the keypad's three
// key columns and the two halves of a row (compute button, field) both
// fall on its lines.
constexpr int kGridColumns = 6;

bool IsKey(const form::Control& c) { return c.action.kind == form::ActionKind::kKeypad; }

bool TakesTouch(const form::Control& c) {
  return c.kind == form::ControlKind::Button || c.kind == form::ControlKind::Field;
}

// The keypad's top-left corner and the pitch of its rows, from its keys.
struct Keypad {
  int left = form::kClientWidth, top = form::kClientHeight, pitch = 0;
};

Keypad FindKeypad() {
  Keypad k;
  for (const form::Control& c : form::kControls) {
    if (!IsKey(c)) continue;
    k.left = std::min(k.left, c.rect.left);
    k.top = std::min(k.top, c.rect.top);
  }
  int next = form::kClientHeight;
  for (const form::Control& c : form::kControls)
    if (IsKey(c) && c.rect.top > k.top) next = std::min(next, c.rect.top);
  k.pitch = next - k.top;
  if (k.pitch <= 0) throw std::logic_error("the keypad has one row of keys");
  return k;
}

// Grid lines (1-based) of the horizontal extent [left, right) of a block of
// the form that spans [from, to) in the design.
int Line(int x, int from, int to) {
  return static_cast<int>(std::lround(double(x - from) * kGridColumns / double(to - from))) + 1;
}

struct Area {
  int row, column_start, column_end;
};

// Where each control stands in the grid: the top band in row 1, the rows of
// the form's left part below it, then the rows of its keypad part.
std::vector<Area> Areas() {
  const Keypad pad = FindKeypad();
  auto rowInBlock = [&pad](const form::Control& c) {
    return static_cast<int>(std::lround(double(c.rect.top - pad.top) / pad.pitch));
  };
  int leftRows = 0;
  for (const form::Control& c : form::kControls)
    if (c.rect.top >= pad.top && c.rect.left < pad.left) leftRows = std::max(leftRows, rowInBlock(c) + 1);
  std::vector<Area> areas;
  for (const form::Control& c : form::kControls) {
    const int right = c.rect.left + c.rect.width;
    Area a{};
    if (c.rect.top < pad.top) {
      a = {1, Line(c.rect.left, 0, form::kClientWidth), Line(right, 0, form::kClientWidth)};
    } else if (c.rect.left < pad.left) {
      a = {2 + rowInBlock(c), Line(c.rect.left, 0, pad.left), Line(right, 0, pad.left)};
    } else {
      a = {2 + leftRows + rowInBlock(c), Line(c.rect.left, pad.left, form::kClientWidth),
           Line(right, pad.left, form::kClientWidth)};
    }
    a.column_end = std::clamp(a.column_end, a.column_start + 1, kGridColumns + 1);
    areas.push_back(a);
  }
  // No two controls in one cell: a form whose places do not re-flow fails
  // the build here.
  for (std::size_t i = 0; i < areas.size(); ++i)
    for (std::size_t j = i + 1; j < areas.size(); ++j)
      if (areas[i].row == areas[j].row && areas[i].column_start < areas[j].column_end &&
          areas[j].column_start < areas[i].column_end)
        throw std::logic_error("re-flowed form: " + std::string(form::kControls[i].name) + " and " +
                               std::string(form::kControls[j].name) + " share a cell");
  return areas;
}

std::string Px(int v) { return std::to_string(v) + "px"; }

}  // namespace

int NarrowestScaledWidth() {
  int side = form::kClientWidth;
  for (const form::Control& c : form::kControls)
    if (TakesTouch(c)) side = std::min({side, c.rect.width, c.rect.height});
  return (form::kClientWidth * kTouchTarget + side - 1) / side;
}

std::string ReflowStyle() {
  const std::vector<Area> areas = Areas();
  std::string out = "@media (max-width: " + Px(NarrowestScaledWidth() - 1) + ") {\n";
  out += "#frame > #form { --reflowed: 1; position: static; transform: none; width: auto; height: auto;"
         " display: grid; grid-template-columns: repeat(" + std::to_string(kGridColumns) + ", minmax(0, 1fr));"
         " grid-auto-rows: minmax(" + Px(kKeypadKeySide) + ", auto); gap: " + Px(kKeypadKeyGap) +
         "; padding: " + Px(kKeypadKeyGap) + "; box-sizing: border-box; }\n";
  out += "#frame > #form > [data-name] { position: static; left: auto; top: auto; width: auto; height: auto;"
         " min-width: " + Px(kTouchTarget) + "; min-height: " + Px(kTouchTarget) + "; }\n";
  for (form::ControlKind kind : {form::ControlKind::Button, form::ControlKind::Field})
    out += std::string("#frame > #form > .") + (kind == form::ControlKind::Button ? "button" : "field") +
           " { font-size: " + Px(std::max(kLeastTextSize, form::FontOf(kind).height)) + "; }\n";
  out += "#frame > #form > .label { min-width: 0; min-height: 0; align-self: center; overflow: hidden; line-height: normal; }\n";
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const form::Control& c = form::kControls[i];
    const Area& a = areas[i];
    out += "#frame > #form > [data-name=\"" + std::string(c.name) + "\"] { grid-area: " + std::to_string(a.row) + " / " +
           std::to_string(a.column_start) + " / " + std::to_string(a.row + 1) + " / " +
           std::to_string(a.column_end) + ";";
    if (c.kind == form::ControlKind::Picture)
      out += " min-width: 0; min-height: 0; width: " + Px(c.rect.width) + "; height: " + Px(c.rect.height) +
             "; align-self: center;";
    if (IsKey(c)) out += " min-height: " + Px(kKeypadKeySide) + ";";
    out += " }\n";
  }
  return out + "}\n";
}

}  // namespace web
