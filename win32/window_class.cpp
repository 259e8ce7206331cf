// SPDX-License-Identifier: MIT
#include "win32/window_class.h"

namespace win32 {

// A size that cannot be loaded leaves a null handle in its member; nothing is thrown, and the
// other size is still tried.
EmblemIcons LoadEmblemIcons(HINSTANCE instance) {
  EmblemIcons icons;
  icons.icon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, 32, 32, 0));
  icons.smallIcon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), 0));
  return icons;
}

bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, const EmblemIcons& icons,
                         HBRUSH background) {
  // Zeroed first, so the style and extra bytes stay 0.
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hIcon = icons.icon;
  wc.hIconSm = icons.smallIcon;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // Null means the system does not erase the background; a brush given here belongs to the class
  // once registration succeeds.
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  return RegisterClassExW(&wc) != 0;
}

}  // namespace win32
