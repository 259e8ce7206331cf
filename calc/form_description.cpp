// SPDX-License-Identifier: MIT
#include "calc/form_description.h"

namespace calc::form {

// Maps each control kind to its character height and weight, with pictures falling back to the
// window font's height.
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
