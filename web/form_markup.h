// SPDX-License-Identifier: MIT
// The page's form, written from the form description at build time: the
// markup of the 24 controls (in order of creation, with caption, tab order
// and accessible name), their places, fonts and colours as a style sheet
// (and their places re-flowed for a narrow screen, web/form_reflow.h), and
// the emblem in its picture. The page has no other copy of the layout.
#pragma once

#include <string>
#include <string_view>

namespace web {

// The controls inside <div id="form">, each named by data-name and
// numbered by data-control (its index in calc::form::kControls, which the
// module dispatches by); the picture holds `emblem_svg`, the emblem as the
// build writes it (cmake/emblem_images.cmake).
std::string FormMarkup(std::string_view emblem_svg);

// The form's own rules: the window's size and colour, each kind's font,
// each control's place, and the re-flowed places below a phone's width.
std::string FormStyle();

}  // namespace web
