// SPDX-License-Identifier: MIT
// The page's form, written from the form description at build time: the
// markup of the 24 controls (in order of creation, with caption, tab order
// and accessible name), their places, fonts and colours as a style sheet
// (and their places re-flowed for a narrow screen, web/form_reflow.h), and
// the emblem as a picture. The page has no other copy of the layout.
#pragma once

#include <string>

namespace web {

// The controls inside <div id="form">, each named by data-name and
// numbered by data-control (its index in calc::form::kControls, which the
// module dispatches by).
std::string FormMarkup();

// The form's own rules: the window's size and colour, each kind's font,
// each control's place, and the re-flowed places below a phone's width.
std::string FormStyle();

// The emblem as an SVG picture of its pixels (transparent where it has none).
std::string EmblemSvg();

// The emblem scaled by whole pixels to `size` (a multiple of 32) as a PNG
// file with a palette: the icons of the installable page.
std::string EmblemPng(int size);

}  // namespace web
