// SPDX-License-Identifier: MIT
#include "calc/form_start.h"

#include <algorithm>
#include <cstdint>

namespace calc {
namespace {

// In 64 bits: a saved corner near the end of the int range plus the
// window's size must not wrap round onto a screen.
bool Overlap(std::int64_t aBegin, std::int64_t aLength, std::int64_t bBegin, std::int64_t bLength) {
  return std::max(aBegin, bBegin) < std::min(aBegin + aLength, bBegin + bLength);
}

bool MeetsAnyScreen(ScreenPoint corner, const ScreenRect& window, std::span<const ScreenRect> screens) {
  return std::any_of(screens.begin(), screens.end(), [&](const ScreenRect& screen) {
    return Overlap(corner.left, window.width, screen.left, screen.width) &&
           Overlap(corner.top, window.height, screen.top, screen.height);
  });
}

}  // namespace

std::optional<ScreenPoint> StartForm(Calculator& model, FormHost& host, ScreenRect designed,
                                     std::span<const ScreenRect> screens) {
  model.FormCreate();
  const SavedPosition saved = host.LoadPosition();
  if (!saved.left && !saved.top) return std::nullopt;
  const ScreenPoint corner{saved.left.value_or(designed.left), saved.top.value_or(designed.top)};
  if (screens.empty() || MeetsAnyScreen(corner, designed, screens)) return corner;
  return ScreenPoint{designed.left, designed.top};
}

}  // namespace calc
