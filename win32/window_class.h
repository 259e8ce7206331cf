// SPDX-License-Identifier: MIT
// The window classes of the program's own windows (the application window
// and TForm1): the emblem as their large and small icon, the arrow cursor.
#pragma once

#include <windows.h>

namespace win32 {

struct EmblemIcons {
  HICON icon = nullptr;       // 32 x 32: the caption, task switching, pic
  HICON smallIcon = nullptr;  // the system's small-icon size
};

// The emblem (resource MAINICON) at both sizes.
EmblemIcons LoadEmblemIcons(HINSTANCE instance);

// Registers a class with the emblem and the arrow cursor; false on failure.
bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, const EmblemIcons& icons,
                         HBRUSH background = nullptr);

}  // namespace win32
