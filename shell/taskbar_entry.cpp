#include "shell/taskbar_entry.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace shell {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// WM_ICON_NAME is text of type STRING (Latin-1) where the name allows it,
// UTF8_STRING otherwise.
void SetX11IconName(xcb_connection_t* connection, xcb_window_t window, const QString& text) {
  const bool latin1 =
      std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
  const QByteArray bytes = latin1 ? text.toLatin1() : text.toUtf8();
  const xcb_atom_t type =
      latin1 ? static_cast<xcb_atom_t>(XCB_ATOM_STRING) : Atom(connection, "UTF8_STRING");
  if (type == XCB_ATOM_NONE) return;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_ICON_NAME, type, 8,
                      static_cast<std::uint32_t>(bytes.size()), bytes.constData());
  xcb_flush(connection);
}

}  // namespace

void SetTaskbarText(QWidget& window, const QString& text) {
  window.setWindowIconText(text);
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return;
  SetX11IconName(x11->connection(), static_cast<xcb_window_t>(window.winId()), text);
}

}  // namespace shell
