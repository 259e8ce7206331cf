// SPDX-License-Identifier: MIT
// tavoline32: the calculator window program. Reads no command line.
#include "arith/decimal_text.h"
#include "arith/fp_env.h"
#include "shell/fatal_error.h"
#include "shell/platform_choice.h"
#include "shell/qt_translation.h"
#include "shell/session_bus_choice.h"
#include "shell/shell_host.h"
#include "window/emblem.h"
#include "window/tform1.h"

#include <QApplication>
#include <QIcon>

#include <iostream>
#include <memory>

namespace {

// The main sequence: create the window, show it, run the message loop.
int RunCalculator() {
  shell::ShellHost host;
  const auto form = std::make_unique<TForm1>(host);
  form->show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  arith::SetupFloatingPoint();
  arith::ReadDecimalMarkFromLocale();
  shell::ChooseQtPlatform();
  shell::ChooseSessionBus();

  std::unique_ptr<QApplication> app;
  try {
    app = std::make_unique<QApplication>(argc, argv);
  } catch (...) {
    std::cerr << "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ: " << shell::FatalText(std::current_exception()) << '\n';
    return 1;
  }
  QGuiApplication::setDesktopFileName("tavoline32");
  shell::InstallQtJapanese();
  QApplication::setWindowIcon(QIcon(EmblemPixmap()));

  try {
    return RunCalculator();
  } catch (...) {
    shell::ShowFatalError(std::current_exception());
    return 1;
  }
}
