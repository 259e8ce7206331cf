// SPDX-License-Identifier: MIT
#include "shell/application_start.h"

#include "shell/application_title.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace shell {
namespace {

// Qt's message handler is a plain function without a context pointer, so it shares the messages
// with CreateApplication through this static list.
std::vector<std::string>& HeldMessages() {
  static std::vector<std::string> messages;
  return messages;
}

// Qt reports a platform it cannot start as a fatal message and then
// aborts; this ends the program first, with exit code 1.
void HoldStartMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const std::string line =
        NoWindowSystemText(std::getenv("DISPLAY"), std::getenv("QT_QPA_PLATFORM")) + "\n";
    std::fputs(line.c_str(), stderr);
    // _Exit runs no exit handlers and need not flush streams, so the line is flushed here.
    // Messages held so far are dropped.
    std::fflush(stderr);
    std::_Exit(1);
  }
  // A message of category "qt.qpa.plugin" is held as "qt.qpa.plugin: text", one of the default
  // category as the bare text.
  std::string message = context.category != nullptr && std::string_view(context.category) != "default"
                            ? std::string(context.category) + ": "
                            : std::string();
  HeldMessages().push_back(message + text.toStdString());
}

}  // namespace

std::string NoWindowSystemText(const char* display, const char* platform) {
  std::string text = "tavoline32: no window can be opened: ";
  // An unset, empty or "xcb" platform is blamed on the display; another, such as "wayland", is
  // named itself, whatever DISPLAY holds.
  if (platform != nullptr && *platform != '\0' && std::string_view(platform) != "xcb") {
    text += "the window system \"" + std::string(platform) + "\" (QT_QPA_PLATFORM) cannot be started";
  } else if (display == nullptr || *display == '\0') {
    text += "no X display is set";
  } else {
    text += "the X display \"" + std::string(display) + "\" cannot be reached";
  }
  return text + "; set DISPLAY to a running X server, or start a Wayland session with XWayland";
}

std::unique_ptr<QApplication> CreateApplication(const char* programName) {
  // Qt keeps references to both for the application's lifetime.
  static int argc = 1;
  static char* argv[] = {const_cast<char*>(programName), nullptr};
  // The handler is in place only while the constructor runs; after that the previous one is
  // restored and the held messages go to stderr.
  const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessages);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  for (const std::string& message : HeldMessages()) std::fprintf(stderr, "%s\n", message.c_str());
  HeldMessages().clear();
  DeriveApplicationTitle();
  return app;
}

}  // namespace shell
