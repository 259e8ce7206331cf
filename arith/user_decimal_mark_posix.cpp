// SPDX-License-Identifier: MIT
// The numeric locale of the environment (LC_ALL, LC_NUMERIC, LANG).
#include "arith/user_decimal_mark.h"

#include <langinfo.h>
#include <locale.h>

namespace arith {

char UserDecimalMark() {
  char mark = '.';
  if (locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t{})) {
    const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
    if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') mark = radix[0];
    freelocale(numeric);
  }
  return mark;
}

}  // namespace arith
