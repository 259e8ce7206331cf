// SPDX-License-Identifier: MIT
#include "window/form_style.h"

#include <QStringList>

#include <utility>

namespace window {

namespace {

// Only family, pixel size and weight come from the design; every other attribute stays as in the
// application's default font.
QFont WindowFace(calc::form::Font design) {
  QFont font = WindowFaceLike(QFont());
  // The size is in pixels, not points, so a change of the desktop's font dpi does not alter the
  // text height.
  font.setPixelSize(design.height);
  font.setBold(design.bold);
  return font;
}

}  // namespace

QPalette FormPalette() {
  const QColor black(calc::form::kBlack.red, calc::form::kBlack.green, calc::form::kBlack.blue);
  const QColor grey(128, 128, 128);
  const QColor navy(0, 0, 128);
  QPalette p;
  // A role missing from this table keeps the colour of the default palette that `p` starts with.
  const std::pair<QPalette::ColorRole, QColor> roles[] = {
      {QPalette::Window, clSilver},       {QPalette::WindowText, black},
      {QPalette::Base, clWhite},          {QPalette::AlternateBase, clSilver},
      {QPalette::Text, black},            {QPalette::PlaceholderText, grey},
      {QPalette::Button, clSilver},       {QPalette::ButtonText, black},
      {QPalette::BrightText, clWhite},    {QPalette::Light, clWhite},
      {QPalette::Midlight, QColor(223, 223, 223)}, {QPalette::Mid, QColor(160, 160, 160)},
      {QPalette::Dark, grey},             {QPalette::Shadow, black},
      {QPalette::Highlight, navy},        {QPalette::HighlightedText, clWhite},
      {QPalette::ToolTipBase, QColor(255, 255, 225)}, {QPalette::ToolTipText, black},
      {QPalette::Link, QColor(0, 0, 255)}, {QPalette::LinkVisited, QColor(128, 0, 128)},
  };
  // Must run before the Disabled greys below: it writes the Disabled group too and would turn them
  // back to black.
  for (const auto& [role, colour] : roles) p.setColor(role, colour);  // every group
  // A disabled text stays readable on silver.
  p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
  p.setColor(QPalette::Disabled, QPalette::Text, grey);
  return p;
}

QFont WindowFaceLike(const QFont& base) {
  QFont font = base;
  QStringList faces;
  // The order of kFaces is the order of preference: Qt goes on to the next family when one is not
  // installed.
  for (std::string_view face : calc::form::kFaces) faces << QString::fromUtf8(face);
  font.setFamilies(faces);
  return font;
}

QFont FontFor(calc::form::ControlKind kind) {
  // Pictures return here, so FontOf is asked only about the other kinds.
  if (kind == calc::form::ControlKind::Picture) return QFont();
  return WindowFace(calc::form::FontOf(kind));
}

}  // namespace window
