// SPDX-License-Identifier: MIT
// Test helper: prints the texts of the child controls of the visible
// top-level window with controls whose caption is the first argument (the
// comparison ignores case), one a line, UTF-8. The application window,
// which has the title as caption too, has no controls.
// The walkthrough reads the message boxes of tavoline32.exe with it.
// With "--all" after the caption it prints every such window's controls:
// the installer's pages share one caption, and a page stays open beneath
// the one it leads to. With "--places" after the caption each text is
// followed by the control's rectangle on the screen, tab-separated: left,
// top, right, bottom (where the walkthrough reads a box's pixels).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/wide_text.h"

namespace {

// WM_GETTEXT, not GetWindowTextW: for another process's window that
// returns the text given at creation, not what the user has typed since.
BOOL CALLBACK PrintChild(HWND child, LPARAM places) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(child, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR got = 0;
  SendMessageTimeoutW(child, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                      2000, &got);
  text.resize(got);
  std::string line = win32::Narrow(text);
  if (places) {
    RECT r{};
    GetWindowRect(child, &r);
    for (const LONG edge : {r.left, r.top, r.right, r.bottom}) line += "\t" + std::to_string(edge);
  }
  line += "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring option = argc == 3 ? argv[2] : L"";
  const bool all = option == L"--all", places = option == L"--places";
  if (argc != 2 && !all && !places) return 2;
  _setmode(1, _O_BINARY);
  HWND window = nullptr;
  bool found = false;
  while ((window = FindWindowExW(nullptr, window, nullptr, argv[1])) != nullptr) {
    if (IsWindowVisible(window) && GetWindow(window, GW_CHILD) != nullptr) {
      EnumChildWindows(window, PrintChild, places);
      if (!all) return 0;
      found = true;
    }
  }
  return found ? 0 : 1;
}
