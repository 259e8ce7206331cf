#include "window/form_style.h"

#include <QStringList>

namespace {

QFont WindowFace(int pixel_height, bool bold) {
  QFont font = WindowFaceLike(QFont());
  font.setPixelSize(pixel_height);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont WindowFaceLike(const QFont& base) {
  QFont font = base;
  // The design face first, then Japanese Gothic faces found on Linux.
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                    QStringLiteral("Noto Sans CJK JP")});
  return font;
}

QFont FontFor(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return WindowFace(21, true);
    case ControlKind::Button:
      return WindowFace(13, false);
    case ControlKind::Field:
      return WindowFace(16, false);
    case ControlKind::Picture:
      break;
  }
  return QFont();
}
