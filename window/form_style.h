// SPDX-License-Identifier: MIT
// Colours and fonts of the window and its controls.
#pragma once

#include "calc/form_description.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace window {

// The grey of the window and of fields at rest, and the white of the field
// that the last compute action wrote.
inline const QColor clSilver(calc::form::kSilver.red, calc::form::kSilver.green, calc::form::kSilver.blue);
inline const QColor clWhite(calc::form::kWhite.red, calc::form::kWhite.green, calc::form::kWhite.blue);

// The window's own colours in every colour group, so that no desktop theme
// changes them: silver window and buttons, black texts, white field base
// (each field sets its own), navy selection with white text. The children
// take it from the window.
QPalette FormPalette();

// `base` (its size and style) in the window's face: one face with both
// Latin digits and Japanese, so that a mixed text is drawn in one face.
QFont WindowFaceLike(const QFont& base);

// The font of a control of the given kind (pictures have none).
QFont FontFor(calc::form::ControlKind kind);

}  // namespace window
