// SPDX-License-Identifier: MIT
#include "web/form_markup.h"

#include "calc/form_description.h"
#include "web/form_reflow.h"
#include "web/html_text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace web {

namespace form = calc::form;

namespace {

std::string Px(int v) { return std::to_string(v) + "px"; }

// The last declaration has no semicolon; the caller adds it. On a narrow screen the rules of
// ReflowStyle() override all four values.
std::string Place(const form::Rect& r) {
  return "left: " + Px(r.left) + "; top: " + Px(r.top) + "; width: " + Px(r.width) + "; height: " + Px(r.height);
}

// What a control does, for a screen reader. 「終了」 has no window to close
// on the page: it empties the fields as all clear does (page_module.cpp).
std::string_view DescriptionOnPage(const form::Control& c) {
  if (c.action.kind == form::ActionKind::kExit) return "四つの欄をすべて空にします。ページは開いたままです";
  return c.accessible_description;
}

// The class a control carries in the markup and the selector of its font rule. ReflowStyle()
// spells .button, .field and .label itself, so a name changed here must change there too.
const char* KindName(form::ControlKind kind) {
  switch (kind) {
    case form::ControlKind::Picture: return "picture";
    case form::ControlKind::Label: return "label";
    case form::ControlKind::Button: return "button";
    case form::ControlKind::Field: return "field";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so that a compiler
  // can warn of a kind left out.
  return "";
}

std::string Rgb(const form::Rgb& c) {
  return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
}

}  // namespace

// Goes through kControls once and writes one element for each control, in array order. The emblem
// goes in unescaped because it is markup itself, so the caller must pass well-formed SVG.
std::string FormMarkup(std::string_view emblem_svg) {
  std::string out;
  for (std::size_t i = 0; i < form::kControls.size(); ++i) {
    const form::Control& c = form::kControls[i];
    std::string common = " data-control=\"" + std::to_string(i) + "\" data-name=\"" + std::string(c.name) +
                         "\" class=\"" + KindName(c.kind) + "\"";
    // HTML puts tabindex 0 after every positive number, so the order is shifted by one: 0 becomes
    // 1.
    if (c.tab_order != form::kNoTabStop) common += " tabindex=\"" + std::to_string(c.tab_order + 1) + "\"";
    const std::string name = Escaped(form::AccessibleNameOf(c));
    const std::string description = Escaped(DescriptionOnPage(c));
    // The same numbering as data-field on the inputs: a button that computes field 2 gets
    // data-computes="2".
    if (c.action.kind == form::ActionKind::kCompute) common += " data-computes=\"" + std::to_string(c.action.field) + "\"";
    switch (c.kind) {
      case form::ControlKind::Picture:
        out += "<div" + common + " role=\"img\" aria-label=\"" + name + "\" title=\"" + description + "\">" +
               std::string(emblem_svg) + "</div>\n";
        break;
      // The caption is the heading's own text, so neither the name nor the description is written
      // here.
      case form::ControlKind::Label:
        out += "<div" + common + " role=\"heading\" aria-level=\"1\">" + Escaped(c.caption) + "</div>\n";
        break;
      case form::ControlKind::Button:
        out += "<button type=\"button\"" + common + " aria-label=\"" + name + "\" aria-description=\"" + description +
               "\">" + Escaped(c.caption) + "</button>\n";
        break;
      case form::ControlKind::Field:
        // With inputmode none a touch device keeps its own keyboard closed, while the field can
        // still take the focus.
        out += "<input type=\"text\" inputmode=\"none\" autocomplete=\"off\" spellcheck=\"false\" data-field=\"" +
               std::to_string(c.action.field) + "\"" + common + " aria-label=\"" + name + "\" aria-description=\"" +
               description + "\">\n";
        break;
    }
  }
  return out;
}

std::string FormStyle() {
  std::string faces;
  for (std::string_view face : form::kFaces) faces += "\"" + std::string(face) + "\", ";
  // Japanese Gothic faces of phones and Macs after the desktop's own.
  faces += "\"Hiragino Kaku Gothic ProN\", \"Hiragino Sans\", \"Noto Sans JP\", \"Droid Sans Fallback\", sans-serif";
  std::string out = "#form { width: " + Px(form::kClientWidth) + "; height: " + Px(form::kClientHeight) +
                    "; background: " + Rgb(form::kSilver) + "; color: " + Rgb(form::kBlack) +
                    "; font-family: " + faces + "; font-size: " + Px(form::kWindowFontHeight) + "; }\n";
  // Plain numbers without a unit. The last is also the limit of the re-flow: were it 500, the
  // media query would read max-width: 499px, and a width of 500 would keep the designed places.
  out += "#form { --client-width: " + std::to_string(form::kClientWidth) + "; --client-height: " +
         std::to_string(form::kClientHeight) + "; --narrowest-scaled-width: " + std::to_string(NarrowestScaledWidth()) +
         "; }\n";
  out += "#form, dialog { --silver: " + Rgb(form::kSilver) + "; --white: " + Rgb(form::kWhite) + "; }\n";
  out += "dialog, #planner, #roll-picture { font-family: " + faces + "; }\n";
  for (form::ControlKind kind : {form::ControlKind::Label, form::ControlKind::Button, form::ControlKind::Field}) {
    const form::Font font = form::FontOf(kind);
    out += std::string("#form .") + KindName(kind) + " { font-size: " + Px(font.height) +
           "; font-weight: " + (font.bold ? "bold" : "normal") + "; }\n";
  }
  // FormMarkup() writes neither class, so a field has one of these two backgrounds only while the
  // class is set on it.
  out += "#form .field.clWhite { background: " + Rgb(form::kWhite) + "; }\n";
  out += "#form .field.clSilver { background: " + Rgb(form::kSilver) + "; }\n";
  // Each control at its designed place; a narrow screen re-flows them.
  for (const form::Control& c : form::kControls)
    out += "#form > [data-name=\"" + std::string(c.name) + "\"] { " + Place(c.rect) + "; }\n";
  // The re-flow selectors start with #frame > #form, one id more than the rules above, and so win
  // inside their media query.
  return out + ReflowStyle();
}

}  // namespace web
