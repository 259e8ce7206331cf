// SPDX-License-Identifier: MIT
#include "window/screen_position.h"

#include "window/x11_native.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace window {

namespace {

// Where MoveToScreenPosition last put the window: the exact screen point,
// and the logical point that stood for it.
constexpr const char* kScreenPoint = "screenPosition";
constexpr const char* kLogicalPoint = "screenPositionLogical";

// Qt keeps a screen's top-left corner the same in both units and scales
// from there.
struct Scale {
  QPointF origin;
  qreal ratio;
};

Scale ScaleOf(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {QPointF(), 1.0};
  return {QPointF(screen->geometry().topLeft()), screen->devicePixelRatio()};
}

}  // namespace

QPoint ScreenPosition(QWidget& window) {
  // On the screen: where the window system has it, to the pixel.
  if (const std::optional<QPoint> exact = x11::FramePosition(window)) return *exact;
  // Not yet shown (or minimised): the point it was put at, unless it moved.
  const QPoint logical = window.pos();
  if (window.property(kLogicalPoint).toPoint() == logical && window.property(kScreenPoint).isValid()) {
    return window.property(kScreenPoint).toPoint();
  }
  const Scale s = ScaleOf(window);
  return (s.origin + (QPointF(logical) - s.origin) * s.ratio).toPoint();
}

calc::ScreenRect ScreenRectangle(QWidget& window) {
  const QPoint corner = ScreenPosition(window);
  const QSize size = (QSizeF(window.frameGeometry().size()) * ScaleOf(window).ratio).toSize();
  return {corner.x(), corner.y(), size.width(), size.height()};
}

std::vector<calc::ScreenRect> ScreenRectangles() {
  std::vector<calc::ScreenRect> rectangles;
  for (const QScreen* screen : QGuiApplication::screens()) {
    // The corner is the same in both units; the size scales.
    const QRect logical = screen->geometry();
    const QSize size = (QSizeF(logical.size()) * screen->devicePixelRatio()).toSize();
    rectangles.push_back({logical.left(), logical.top(), size.width(), size.height()});
  }
  return rectangles;
}

void MoveToScreenPosition(QWidget& window, QPoint screenPixels) {
  const Scale s = ScaleOf(window);
  window.move((s.origin + (QPointF(screenPixels) - s.origin) / s.ratio).toPoint());
  window.setProperty(kScreenPoint, screenPixels);
  window.setProperty(kLogicalPoint, window.pos());
  x11::MoveFrame(window, screenPixels);
}

void KeepScreenPosition(QWidget& window) {
  const QVariant point = window.property(kScreenPoint);
  if (point.isValid() && window.property(kLogicalPoint).toPoint() == window.pos()) {
    x11::MoveFrame(window, point.toPoint());
  }
}

}  // namespace window
