// SPDX-License-Identifier: MIT
#include "win32/message_form.h"

#include <algorithm>

#include "win32/application_title.h"
#include "platform/wide_text.h"

namespace win32 {
namespace {

// Shows a text with an OK button in a window of its own and returns once it is dismissed.
// ShowMessageForm measures the text, sizes the box around it and runs its own message loop.
// BoxProc never destroys the window: it only sets the flag in BoxState, which the loop tests after
// each message. That state lives on the caller's stack and is reached through the window's user
// data, so it must outlast the window.
constexpr wchar_t kClassName[] = L"TMessageForm";
constexpr int kOkId = IDOK;

struct BoxState {
  bool done = false;
};

LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<BoxState*>(GetWindowLongPtrW(box, GWLP_USERDATA));
  switch (message) {
    case WM_COMMAND:
      // Enter arrives as IDOK from the default button; Esc arrives as IDCANCEL from the dialog
      // manager, though no button has that id.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) state->done = true;
      return 0;
    case WM_CLOSE:  // the close box and Alt+F4
      state->done = true;
      return 0;
    case WM_CTLCOLORSTATIC:
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      // A system colour brush belongs to the system, so nobody deletes it.
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    default:
      return DefWindowProcW(box, message, wParam, lParam);
  }
}

void RegisterBoxClass(HINSTANCE instance) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = BoxProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = kClassName;
  RegisterClassExW(&wc);  // fails harmlessly when registered already
}

HFONT MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    return CreateFontIndirectW(&metrics.lfMessageFont);
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// The text's laid-out size: breaks at the line feeds, word wrap at half the
// screen's width.
SIZE TextSize(HFONT font, const std::wstring& text) {
  HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN) / 2, 0};
  // DT_CALCRECT draws nothing and only adjusts the rectangle, whose height therefore may start at
  // 0.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
            DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return {r.right - r.left, r.bottom - r.top};
}

}  // namespace

void ShowMessageForm(HWND owner, const std::string& text) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterBoxClass(instance);
  const std::wstring wide = Widen(text);
  const HFONT font = MessageFont();
  const SIZE textSize = TextSize(font, wide);
  // Margins and button from the font's own size.
  HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  const int margin = tm.tmHeight;
  // With an average character width of 6 the product is 72 and 75 wins; with 8 the button is 96
  // wide.
  const int buttonWidth = std::max<int>(75, tm.tmAveCharWidth * 12);
  const int buttonHeight = tm.tmHeight + 10;
  const int clientWidth = std::max<int>(textSize.cx, buttonWidth) + 2 * margin;
  // For a font height of 16 and one line of text 16 high: 16 + 16 + 16 + 26 + 16 = 90.
  const int clientHeight = margin + textSize.cy + margin + buttonHeight + margin;

  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
  RECT frame{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;

  BoxState state;
  HWND box = CreateWindowExW(exStyle, kClassName, ApplicationTitle().c_str(), style, x, y, width, height,
                             owner, nullptr, instance, nullptr);
  if (box == nullptr) {
    DeleteObject(font);
    return;
  }
  // Must come before the button exists and messages are dispatched, since BoxProc uses the pointer
  // unchecked on a command or close.
  SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
  HWND label = CreateWindowExW(0, L"STATIC", wide.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, margin,
                               margin, textSize.cx, textSize.cy, box, nullptr, instance, nullptr);
  HWND ok = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                            (clientWidth - buttonWidth) / 2, margin + textSize.cy + margin, buttonWidth,
                            buttonHeight, box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kOkId)), instance,
                            nullptr);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

  // Modal: the other windows take no input while the box is up.
  const HWND active = GetActiveWindow();
  if (owner != nullptr) EnableWindow(owner, FALSE);
  ShowWindow(box, SW_SHOW);
  SetFocus(ok);
  MSG msg;
  bool quit = false;
  int quitCode = 0;
  while (!state.done) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // 0 means WM_QUIT, -1 a failure; both end the box, but only the first counts as a quit.
      quit = got == 0;
      quitCode = static_cast<int>(msg.wParam);
      break;
    }
    // Enter and Esc press the button; the dialog manager knows them.
    if (IsDialogMessageW(box, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // Enabled again before the box goes, as a disabled owner could not take the activation and
  // another program's window might get it.
  if (owner != nullptr) EnableWindow(owner, TRUE);
  if (active != nullptr) SetActiveWindow(active);
  DestroyWindow(box);
  // Only after the box and its children are gone, because they draw with this font.
  DeleteObject(font);
  // This loop has swallowed the WM_QUIT, so it is posted again for the caller's loop to end with
  // the same code.
  if (quit) PostQuitMessage(quitCode);
}

}  // namespace win32
