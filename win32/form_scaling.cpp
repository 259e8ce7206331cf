// SPDX-License-Identifier: MIT
#include "win32/form_scaling.h"

#include <cmath>

namespace win32 {
namespace {

using calc::form::kWindowFontHeight;

// Rounded to the nearest integer, halves away from zero.
int Rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

int FormScaling::WindowFontHeight(int dpi) {
  return dpi == 96 ? kWindowFontHeight : Rounded(kWindowFontHeight * dpi / 96.0);
}

int FormScaling::Scale(int value) const {
  return scales() ? Rounded(static_cast<double>(value) * measured_ / kWindowFontHeight) : value;
}

ControlRect FormScaling::Place(const calc::form::Control& c) const {
  const int left = Scale(c.rect.left);
  const int top = Scale(c.rect.top);
  const int right = Scale(c.rect.left + c.rect.width);
  const int bottom = Scale(c.rect.top + c.rect.height);
  return {left, top, right - left, bottom - top};
}

int FormScaling::FontHeight(int height96) const {
  if (!scales()) return height96;
  // The font's size in whole points at the screen's density, scaled, and
  // back to pixels.
  const int points = Rounded(height96 * 72.0 / dpi_);
  const int scaled = Rounded(static_cast<double>(points) * measured_ / kWindowFontHeight);
  return Rounded(scaled * dpi_ / 72.0);
}

}  // namespace win32
