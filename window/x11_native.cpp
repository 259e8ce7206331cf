// SPDX-License-Identifier: MIT
#include "window/x11_native.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace x11 {
namespace {

// xcb returns each reply as a malloc'd block that the caller must free, hence std::free as
// deleter. A failed request gives a null reply, so test the pointer before reading through it.
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Qt owns this connection, so nothing here may close it. Null when there is no application object
// yet or Qt is not running on X11.
xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

// The native window of a widget that has one already; never creates it.
xcb_window_t NativeWindow(const QWidget& window) {
  // winId() would itself create the native window, so the attribute has to be tested first.
  return window.testAttribute(Qt::WA_WState_Created) ? static_cast<xcb_window_t>(window.winId()) : 0;
}

// The 0 (only_if_exists) makes the server create an unknown name. Each call waits for a server
// round trip, as nothing is cached.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const ReplyPtr<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Left and top of the frame the window manager put round the window, from
// _NET_FRAME_EXTENTS; none without a window manager that sets it.
QPoint FrameOffset(xcb_connection_t* c, xcb_window_t w) {
  const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
  const ReplyPtr<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr),
      &std::free);
  // Four 32-bit values make 16 bytes; a shorter or differently typed property counts as no frame.
  // Extents of 4, 4, 30, 4 give the offset (4, 30).
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {static_cast<int>(values[0]), static_cast<int>(values[2])};  // left, right, top, bottom
}

}  // namespace

std::optional<QPoint> FramePosition(QWidget& window) {
  xcb_connection_t* c = Connection();
  const xcb_window_t w = NativeWindow(window);
  if (c == nullptr || w == 0) return std::nullopt;
  const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
  if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  // A window manager may reparent the window into its frame, making its own x and y relative to
  // that frame, so its (0, 0) is translated to the root instead. An origin of (104, 130) less an
  // offset of (4, 30) gives (100, 100).
  const ReplyPtr<xcb_translate_coordinates_reply_t> origin(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr), &std::free);
  if (!origin) return std::nullopt;
  return QPoint(origin->dst_x, origin->dst_y) - FrameOffset(c, w);
}

bool MoveFrame(QWidget& window, QPoint screenPixels) {
  xcb_connection_t* c = Connection();
  const xcb_window_t w = NativeWindow(window);
  if (c == nullptr || w == 0) return false;
  // Values must follow the order of the mask bits, x before y. A negative coordinate keeps its
  // two's complement bits through the cast: -10 travels as 0xFFFFFFF6.
  const std::uint32_t place[] = {static_cast<std::uint32_t>(screenPixels.x()),
                                 static_cast<std::uint32_t>(screenPixels.y())};
  xcb_configure_window(c, w, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
  // xcb buffers requests until flushed. No reply is awaited, so true means the move was requested,
  // not that it happened.
  xcb_flush(c);
  return true;
}

void SetIconName(QWidget& window, const QString& text) {
  xcb_connection_t* c = Connection();
  if (c == nullptr) return;
  // Unlike NativeWindow(), this creates the native window if there is none, so the name can be set
  // before the window is shown.
  const xcb_window_t w = static_cast<xcb_window_t>(window.winId());
  // The encoding and the property type must agree, so one test picks both: "é" (U+00E9) goes as
  // STRING, "€" (U+20AC) as UTF8_STRING. Empty text passes as Latin-1 and writes an empty
  // property.
  const bool latin1 = std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() <= 0xFF; });
  const QByteArray bytes = latin1 ? text.toLatin1() : text.toUtf8();
  const xcb_atom_t type = latin1 ? static_cast<xcb_atom_t>(XCB_ATOM_STRING) : Atom(c, "UTF8_STRING");
  if (type == XCB_ATOM_NONE) return;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_ICON_NAME, type, 8,
                      static_cast<std::uint32_t>(bytes.size()), bytes.constData());
  xcb_flush(c);
}

}  // namespace x11
