#include "window/screen_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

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

QPoint ScreenPosition(const QWidget& window) {
  const Scale s = ScaleOf(window);
  return (s.origin + (QPointF(window.pos()) - s.origin) * s.ratio).toPoint();
}

void MoveToScreenPosition(QWidget& window, QPoint screenPixels) {
  const Scale s = ScaleOf(window);
  window.move((s.origin + (QPointF(screenPixels) - s.origin) / s.ratio).toPoint());
}
