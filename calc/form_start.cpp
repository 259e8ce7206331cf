// SPDX-License-Identifier: MIT
#include "calc/form_start.h"

namespace calc {

std::optional<ScreenPoint> StartForm(Calculator& model, FormHost& host, ScreenPoint current) {
  model.FormCreate();
  const SavedPosition saved = host.LoadPosition();
  if (!saved.left && !saved.top) return std::nullopt;
  return ScreenPoint{saved.left.value_or(current.left), saved.top.value_or(current.top)};
}

}  // namespace calc
