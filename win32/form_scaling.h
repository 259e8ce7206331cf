// SPDX-License-Identifier: MIT
// The scaling rule of the window: on a screen of another density the window
// font grows with it; when the line height of "0" in that font is not 12,
// every place, edge, font size and the client size are multiplied by
// (measured height / 12). The fields grow with their font like every other
// control, so their digits are never cut off; the window's own position is
// never scaled.
#pragma once

#include "calc/form_description.h"

namespace win32 {

struct ControlRect {
  int left, top, width, height;
};

class FormScaling {
 public:
  // `measured`: the line height of "0" in the window font at `dpi`.
  FormScaling(int dpi, int measured) : dpi_(dpi), measured_(measured) {}

  // The window font's character height at `dpi`.
  static int WindowFontHeight(int dpi);

  bool scales() const { return measured_ != calc::form::kWindowFontHeight; }
  // A coordinate (an edge) of the table, scaled.
  int Scale(int value) const;
  ControlRect Place(const calc::form::Control& control) const;
  int ClientWidth() const { return Scale(calc::form::kClientWidth); }
  int ClientHeight() const { return Scale(calc::form::kClientHeight); }
  // A control font's character height in pixels: unchanged when nothing
  // scales, else its size in whole points at the screen's density scaled.
  int FontHeight(int height96) const;

 private:
  int dpi_;
  int measured_;
};

}  // namespace win32
