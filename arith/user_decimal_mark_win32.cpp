// SPDX-License-Identifier: MIT
// The decimal separator of the user's regional settings (Control Panel),
// read as UTF-16 and kept only when it is one ASCII character.
#include "arith/user_decimal_mark.h"

#include <windows.h>

namespace arith {

char UserDecimalMark() {
  wchar_t separator[8] = {};
  const int got = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  // got counts the terminating null: 2 is one character.
  if (got == 2 && separator[0] > 0 && separator[0] < 0x80) return static_cast<char>(separator[0]);
  return '.';
}

}  // namespace arith
