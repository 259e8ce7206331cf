// SPDX-License-Identifier: MIT
// The simple message box (the version box): the text left-aligned in the
// system's message font, one "OK" button centred under it (default and
// cancel button, with the focus), a fixed dialog frame with a close box
// only, the application title as caption, centred on the screen, modal.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// Shows `text` (UTF-8, lines split at LF) and returns when the box is closed
// by its button, Enter, Esc, the close box or Alt+F4.
void ShowMessageForm(HWND owner, const std::string& text);

}  // namespace win32
