// SPDX-License-Identifier: MIT
// The decimal mark from the user's regional settings: the separator the
// user chose in HKCU\Control Panel\International overrides the locale's.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "arith/decimal_text.h"

namespace {

class UserDecimalSeparator {
 public:
  UserDecimalSeparator() {
    RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0, KEY_READ | KEY_WRITE, &key_);
    wchar_t value[16] = {};
    DWORD size = sizeof value;
    had_ = RegQueryValueExW(key_, L"sDecimal", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) == 0;
    saved_ = value;
  }
  ~UserDecimalSeparator() {
    if (had_) Set(saved_);
    else RegDeleteValueW(key_, L"sDecimal");
    RegCloseKey(key_);
  }
  void Set(const std::wstring& separator) {
    RegSetValueExW(key_, L"sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE*>(separator.c_str()),
                   static_cast<DWORD>((separator.size() + 1) * sizeof(wchar_t)));
  }

 private:
  HKEY key_ = nullptr;
  bool had_ = false;
  std::wstring saved_;
};

// The system reads the regional settings once per process (Windows again
// after a settings change message): one separator per run.
TEST(DecimalMarkWin32, ComesFromTheUserRegionalSettings) {
  UserDecimalSeparator separator;
  separator.Set(L",");
  const char mark = arith::ReadDecimalMarkFromLocale();
  EXPECT_EQ(mark, ',');
  EXPECT_EQ(arith::ParseDecimal("76,5", mark), 76.5L);
  EXPECT_EQ(arith::FormatDecimal(318.23L, mark), "318,23");
}

// A separator other than the full stop or the comma gives the full stop:
// a digit or a line end as the mark would change what the texts mean. One
// of these per run (ctest runs each alone, by its filter).
char MarkFromSeparator(const std::wstring& chosen) {
  UserDecimalSeparator separator;
  separator.Set(chosen);
  return arith::ReadDecimalMarkFromLocale();
}

TEST(DecimalMarkWin32Odd, DigitGivesTheFullStop) { EXPECT_EQ(MarkFromSeparator(L"5"), '.'); }

TEST(DecimalMarkWin32Odd, LineFeedGivesTheFullStop) { EXPECT_EQ(MarkFromSeparator(L"\n"), '.'); }

}  // namespace
