// SPDX-License-Identifier: MIT
// The window's face: the first installed face of the form description's
// list (the design face "ＭＳ Ｐゴシック" first), with the Shift-JIS
// character set.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

struct FontFace {
  std::wstring name;
};

FontFace ChooseFace(HDC dc);
// A font of `face` whose character height (em height without internal
// leading) is `height` pixels.
HFONT CreateFace(const FontFace& face, int height, bool bold);
// The line height of the text "0" in `font`.
int LineHeightOfZero(HDC dc, HFONT font);

}  // namespace win32
