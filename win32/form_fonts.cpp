// SPDX-License-Identifier: MIT
#include "win32/form_fonts.h"

#include "calc/form_description.h"
#include "platform/wide_text.h"

namespace win32 {
namespace {

// Chooses a face by asking GDI for each name of the form description's list in turn, then makes
// and measures fonts. FoundFace runs only when a face matches, so the flag Installed passes it
// through LPARAM stays false otherwise.
int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool Installed(HDC dc, const wchar_t* name) {
  LOGFONTW wanted{};
  // DEFAULT_CHARSET lets the name match whatever character sets the face has.
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, name, LF_FACESIZE);
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

}  // namespace

FontFace ChooseFace(HDC dc) {
  // With none of them the font mapper picks a face for the Shift-JIS
  // character set.
  for (std::string_view face : calc::form::kFaces) {
    std::wstring name = Widen(face);
    if (Installed(dc, name.c_str())) return {std::move(name)};
  }
  return {Widen(calc::form::kFaces.front())};
}

HFONT CreateFace(const FontFace& face, int height, bool bold) {
  // The minus sign asks for character height; a positive value would mean cell height, internal
  // leading included.
  return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_DONTCARE,
                     face.name.c_str());
}

int LineHeightOfZero(HDC dc, HFONT font) {
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, L"0", 1, &size);
  // A font still selected into a DC must not be deleted.
  SelectObject(dc, old);
  return size.cy;
}

}  // namespace win32
