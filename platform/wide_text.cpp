// SPDX-License-Identifier: MIT
#include "platform/wide_text.h"

#include <windows.h>

#include <climits>

namespace win32 {

std::wstring Widen(std::string_view utf8) {
  // A length of zero makes the conversion call fail, and its lengths are int, so longer text also
  // comes back empty.
  if (utf8.empty() || utf8.size() > INT_MAX) return {};
  const int size = static_cast<int>(utf8.size());
  // Without a buffer this only counts units: "μ" is 2 bytes in, 1 out.
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty() || utf16.size() > INT_MAX) return {};
  const int size = static_cast<int>(utf16.size());
  // CP_UTF8 requires both trailing arguments to be null; the explicit size keeps a terminator out
  // of the count.
  const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), n, nullptr, nullptr);
  return narrow;
}

}  // namespace win32
