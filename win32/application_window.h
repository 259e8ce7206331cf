// SPDX-License-Identifier: MIT
// The application window: a top-level window of no size that owns the
// calculator window and carries the program's taskbar button and task-switch
// entry, captioned with the application title and shown with the emblem
// icon. The calculator window, being owned, has no button of its own.
// Minimising either window minimises this one and hides the calculator
// window with it; restoring it from the taskbar shows the calculator window
// again. Its close item is passed on to the calculator window's close.
#pragma once

#include <windows.h>

namespace win32 {

class ApplicationWindow {
 public:
  ApplicationWindow() = default;
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;
  ~ApplicationWindow();

  // Creates the window and shows its taskbar entry without activating it:
  // minimised when `startShowCommand` asks for a minimised start. False
  // when the system could not create it.
  bool Create(HINSTANCE instance, int startShowCommand);
  HWND hwnd() const { return hwnd_; }

  // How the main window is shown at start: not at all in a minimised start
  // (it appears when the entry is restored), else as the start asks.
  static int MainShowCommand(int startShowCommand);

  // The window it owns, whose close it passes on and which it hides and
  // shows with its own minimising and restoring.
  void SetMainWindow(HWND main) { main_ = main; }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void HideMain();
  void ShowMain();
  // The main window, or the box it has up, takes the activation.
  void ActivateMain();

  HWND hwnd_ = nullptr;
  HWND main_ = nullptr;
  bool mainHidden_ = false;  // hidden by minimising, shown again by restoring
};

}  // namespace win32
