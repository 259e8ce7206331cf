// SPDX-License-Identifier: MIT
#include "win32/application_window.h"

#include "win32/application_title.h"
#include "win32/window_class.h"

namespace win32 {
namespace {

constexpr wchar_t kClassName[] = L"TApplication";
// Posted to itself: the activation moves on once the system has finished
// activating the application window.
constexpr UINT kActivateMain = WM_APP + 1;
// A caption and a system menu with minimise and close, as the shell wants of
// a window with a taskbar button; the window has no size, so none of it is
// ever drawn, yet it counts as shown.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;

}  // namespace

ApplicationWindow::~ApplicationWindow() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

int ApplicationWindow::MainShowCommand(int startShowCommand) {
  return startShowCommand == SW_SHOWMINNOACTIVE ? SW_HIDE : startShowCommand;
}

bool ApplicationWindow::Create(HINSTANCE instance, int startShowCommand) {
  if (!RegisterWindowClass(instance, kClassName, Proc, LoadEmblemIcons(instance))) return false;
  // At the screen's centre: a window wholly off the screen would not count
  // as shown for every window system.
  hwnd_ = CreateWindowExW(0, kClassName, ApplicationTitle().c_str(), kStyle, GetSystemMetrics(SM_CXSCREEN) / 2,
                          GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr, instance, this);
  if (hwnd_ == nullptr) return false;
  // The entry's menu: restore, minimise and close; there is nothing to move,
  // size or maximise.
  if (const HMENU menu = GetSystemMenu(hwnd_, FALSE)) {
    for (UINT item : {SC_MOVE, SC_SIZE, SC_MAXIMIZE}) DeleteMenu(menu, item, MF_BYCOMMAND);
  }
  if (startShowCommand == SW_SHOWMINNOACTIVE) {
    mainHidden_ = true;  // shown when the entry is first restored
    ShowWindow(hwnd_, SW_SHOWMINNOACTIVE);
  } else {
    ShowWindow(hwnd_, SW_SHOWNA);
  }
  return true;
}

LRESULT CALLBACK ApplicationWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<ApplicationWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->OnMessage(message, wParam, lParam);
}

LRESULT ApplicationWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_CLOSE:  // the close item of the taskbar entry
          if (main_ != nullptr) SendMessageW(main_, WM_CLOSE, 0, 0);
          return 0;
        case SC_MINIMIZE:
          HideMain();
          ShowWindow(hwnd_, SW_MINIMIZE);
          return 0;
        case SC_RESTORE:
          ShowWindow(hwnd_, SW_RESTORE);
          ShowMain();
          ActivateMain();
          return 0;
        default:
          break;
      }
      break;
    case WM_CLOSE:
      if (main_ != nullptr) SendMessageW(main_, WM_CLOSE, 0, 0);
      return 0;
    case WM_SIZE:
      // Minimised or restored by the shell without a system command.
      if (wParam == SIZE_MINIMIZED) HideMain();
      else if (wParam == SIZE_RESTORED) ShowMain();
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) PostMessageW(hwnd_, kActivateMain, 0, 0);
      return 0;
    case kActivateMain:
      ActivateMain();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void ApplicationWindow::HideMain() {
  if (main_ == nullptr || mainHidden_ || !IsWindowVisible(main_)) return;
  mainHidden_ = true;
  ShowOwnedPopups(main_, FALSE);  // a box that is up goes with the window
  ShowWindow(main_, SW_HIDE);
}

void ApplicationWindow::ShowMain() {
  if (main_ == nullptr || !mainHidden_) return;
  mainHidden_ = false;
  ShowWindow(main_, SW_SHOW);  // a maximised window comes back maximised
  ShowOwnedPopups(main_, TRUE);
}

void ApplicationWindow::ActivateMain() {
  if (main_ == nullptr || !IsWindowVisible(main_) || IsIconic(hwnd_)) return;
  const HWND target = GetLastActivePopup(main_);  // the box, while one is up
  SetForegroundWindow(target != nullptr && IsWindowVisible(target) ? target : main_);
}

}  // namespace win32
