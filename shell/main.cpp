// SPDX-License-Identifier: MIT
// tavoline32: the calculator window program. Reads no command line.
#include "arith/decimal_text.h"
#include "arith/fp_env.h"
#include "calc/failure_text.h"
#include "shell/application_start.h"
#include "shell/application_title.h"
#include "shell/fatal_error.h"
#include "shell/platform_choice.h"
#include "shell/qt_translation.h"
#include "shell/session_bus_choice.h"
#include "shell/session_end.h"
#include "shell/shell_host.h"
#include "shell/taskbar_entry.h"
#include "window/tform1.h"

#include <QApplication>

#include <iostream>
#include <memory>

namespace {

// The main sequence: create the window, show it, run the message loop.
int RunCalculator(char decimalMark) {
  // Locals are destroyed in reverse order: the form goes before the host it was given, and
  // sessionEnd goes last.
  const shell::SessionEnd sessionEnd;
  shell::ShellHost host;
  const auto form = std::make_unique<window::TForm1>(host, decimalMark);
  shell::SetTaskbarText(*form, shell::ApplicationTitle());
  form->show();
  return QApplication::exec();
}

}  // namespace

int main(int /*argc*/, char** argv) {
  arith::SetupFloatingPoint();
  const char decimalMark = arith::ReadDecimalMarkFromLocale();
  // Both choices work by changing environment variables, so they must come before
  // CreateApplication, where Qt starts and reads them.
  shell::ChooseQtPlatform();
  shell::ChooseSessionBus();

  std::unique_ptr<QApplication> app;
  try {
    app = shell::CreateApplication(argv[0] != nullptr ? argv[0] : "tavoline32");
  } catch (...) {
    // No application object exists at this point, so the failure goes to standard error instead of
    // a message box.
    std::cerr << calc::kApplicationErrorCaption << ": " << calc::FatalText(std::current_exception()) << '\n';
    return 1;
  }
  QGuiApplication::setDesktopFileName("tavoline32");
  // Needs the application object, which becomes the translator's parent, and comes before the form
  // so that Qt's texts are already translated when it is built.
  shell::InstallQtJapanese();

  try {
    return RunCalculator(decimalMark);
  } catch (...) {
    // The form, the host and sessionEnd are already destroyed when this runs. The application
    // object is declared outside the try block and is still alive, as the box requires.
    shell::ShowFatalError(std::current_exception());
    return 1;
  }
}
