// SPDX-License-Identifier: MIT
// Colours and fonts of the window and its controls.
#pragma once

#include "window/form_layout.h"

#include <QColor>
#include <QFont>
#include <QPalette>

// The grey of the window and of fields at rest, and the white of the field
// that the last compute action wrote.
inline const QColor clSilver(192, 192, 192);
inline const QColor clWhite(255, 255, 255);

// The window's own colours in every colour group, so that no desktop theme
// changes them: silver window and buttons, black texts, white field base
// (each field sets its own), navy selection with white text. The children
// take it from the window.
QPalette FormPalette();

// `base` (its size and style) in the window's face: one face with both
// Latin digits and Japanese, so that a mixed text is drawn in one face.
QFont WindowFaceLike(const QFont& base);

// The font of a control of the given kind (pictures have none).
QFont FontFor(ControlKind kind);
