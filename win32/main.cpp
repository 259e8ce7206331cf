// SPDX-License-Identifier: MIT
// tavoline32.exe: the calculator window on Windows. Start: the
// floating-point unit, the decimal mark of the regional settings, the
// application window with the taskbar entry, the window built and shown;
// then the message loop until the window's close posts the quit request.
#include <windows.h>

#include <exception>
#include <string>

#include "arith/decimal_text.h"
#include "arith/failures.h"
#include "arith/fp_env.h"
#include "calc/calculator.h"
#include "calc/failure_text.h"
#include "win32/application_window.h"
#include "win32/tform1.h"
#include "platform/wide_text.h"
#include "win32/win32_host.h"

namespace {

// The start-up show request: a maximised or minimised start, else normal.
int StartShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0) return SW_SHOWNORMAL;
  switch (startup.wShowWindow) {
    case SW_SHOWMAXIMIZED:
      return SW_SHOWMAXIMIZED;
    case SW_SHOWMINNOACTIVE:
      return SW_SHOWMINNOACTIVE;
    default:
      return SW_SHOWNORMAL;
  }
}

// A failure outside every guard: named in the application error box.
int FatalError(std::exception_ptr failure) noexcept {
  try {
    MessageBoxW(nullptr, win32::Widen(calc::FatalText(failure)).c_str(),
                win32::Widen(calc::kApplicationErrorCaption).c_str(), MB_OK | MB_ICONSTOP);
  } catch (...) {
    // The program ends with exit code 1 either way.
  }
  return 1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  try {
    arith::SetupFloatingPoint();
    calc::Calculator model(arith::ReadDecimalMarkFromLocale());
    win32::Win32Host host;
    // The application window carries the taskbar entry and outlives the
    // window it owns.
    const int start = StartShowCommand();
    win32::ApplicationWindow application;
    if (!application.Create(instance, start)) throw arith::Exception("ウィンドウを作成できません");
    host.SetOwner(application.hwnd());  // a fault box of FormCreate gets no entry of its own
    win32::TForm1 form(model, host);
    if (!form.Create(instance, win32::ApplicationWindow::MainShowCommand(start), application.hwnd()))
      throw arith::Exception("ウィンドウを作成できません");
    application.SetMainWindow(form.hwnd());
    host.SetOwner(form.hwnd());
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      if (form.PreTranslate(msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    return 0;
  } catch (...) {
    return FatalError(std::current_exception());
  }
}
