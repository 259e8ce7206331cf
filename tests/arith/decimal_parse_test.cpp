// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "arith/decimal_text.h"
#include "arith/failures.h"
#include "arith/roll_solver.h"
#ifndef _WIN32
#include <unistd.h>

#include <filesystem>

#include "tests/arith/made_locale.h"
#endif

namespace arith {
namespace {

struct Accepted {
  std::string text;
  long double value;
};

TEST(ParseDecimal, AcceptedTexts) {
  const Accepted accepted[] = {
      {"76", 76}, {"  76  ", 76}, {"+76", 76}, {"-76", -76}, {"76.", 76}, {".5", 0.5L},
      {".", 0}, {"00012.50", 12.5L}, {"1e3", 1000}, {"1E+3", 1000}, {"1.e3", 1000},
      {"1e", 1}, {"1e+", 1}, {"1e-", 1}, {"25", 25}, {"3000", 3000}, {"0", 0},
      {"1e-4999", 0},  // underflow is no failure
      {"12345678901234567890", 12345678901234567890.0L},
  };
  for (const Accepted& a : accepted) {
    SCOPED_TRACE("'" + a.text + "'");
    EXPECT_EQ(ParseDecimal(a.text, '.'), a.value);
  }
}

TEST(ParseDecimal, NearestExtendedForShortDecimals) {
  // Up to 19 digits with a small exponent: one exact scaling, so the result
  // is the nearest extended value, as correctly rounded strtold gives it.
  for (const char* text : {"0.1", "318.23", "76.01", "3000.04", "2.5e-2", "0.025", "1e27",
                           "123456789012345678.9", "1e-27", "21474836.47"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseDecimal(text, '.'), std::strtold(text, nullptr));
  }
}

TEST(ParseDecimal, NegativeZero) {
  for (const char* text : {"-0", "-.", "-0e5"}) {
    SCOPED_TRACE(text);
    const long double v = ParseDecimal(text, '.');
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(std::signbit(v));
  }
}

TEST(ParseDecimal, ExtendedRangeBeyondDouble) {
  EXPECT_GT(ParseDecimal("1e0500", '.'), 1e499L);
  EXPECT_LT(ParseDecimal("1e0500", '.'), 1e501L);
  EXPECT_GT(ParseDecimal("1e4932", '.'), 9.9e4931L);
  EXPECT_TRUE(std::isfinite(ParseDecimal("1e4932", '.')));
}

TEST(ParseDecimal, RejectedTexts) {
  const std::string rejected[] = {
      "", "   ", "+", "-", "e5", "-e5", "1,5", "1.2.3", "12a", "1 2", "数値不正",
      "1\t", "\t1", "７６", "76　", "1e5000", "2e4932", "1e4999", "--1", "+-1", "1e++3",
      "0x10", "1.5.", "١", std::string("76\0", 3), std::string("\0" "76", 3), "\xff",
      "76\xe3", "1e3.5", "NaN", "inf",
  };
  for (const std::string& text : rejected) {
    SCOPED_TRACE("'" + text + "'");
    EXPECT_FALSE(TryParseDecimal(text, '.').has_value());
    EXPECT_THROW(ParseDecimal(text, '.'), EConvertError);
  }
}

TEST(ParseDecimal, MessageHoldsTheWholeText) {
  try {
    ParseDecimal(" 12a ", '.');
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "' 12a ' は浮動小数点数ではありません");
  }
}

TEST(ParseDecimal, CommaMark) {
  EXPECT_EQ(ParseDecimal("3,5", ','), 3.5L);
  EXPECT_THROW(ParseDecimal("3.5", ','), EConvertError);
  EXPECT_EQ(FormatDecimal(3.5L, ','), "3,5");
  EXPECT_THROW(ParseDecimal("3,5", '.'), EConvertError);
}

TEST(ParseDecimal, FailedConversionLeavesNoFlagsBehind) {
  EXPECT_THROW(ParseDecimal("2e4932", '.'), EConvertError);
  // The solver still reports its own overflow, and only that.
  EXPECT_THROW(SolveRoll(1, 2e2466L, 0, 0), EOverflow);
  EXPECT_EQ(std::get<Solved>(SolveRoll(1, 76, 25, 3000)).n, 31823);
}

TEST(ParseDecimal, LongTexts) {
  // A million digits: accumulation overflows, so no number.
  EXPECT_FALSE(TryParseDecimal(std::string(1000000, '9'), '.').has_value());
  // Leading zeros never overflow; a long fraction scales to zero.
  EXPECT_EQ(ParseDecimal(std::string(1000000, '0') + "76", '.'), 76);
  EXPECT_EQ(ParseDecimal("0." + std::string(1000000, '0') + "1", '.'), 0);
}

// Each digit is one rounded x × 10 and one rounded + digit, from the first
// digit to the last; then one rounded division by 10^k for k decimals (k
// below 28, where 10^k is exact).
long double DigitByDigit(const std::string& digits, int decimals) {
  volatile long double x = 0;  // every step rounded to extended, none fused
  for (char c : digits) x = x * 10 + (c - '0');
  volatile long double scaled = x / std::pow(10.0L, decimals);
  return decimals == 0 ? x : scaled;
}

TEST(ParseDecimal, DigitByDigitAtEveryLength) {
  // Around the 18 digits beyond which a step rounds, and far beyond.
  std::mt19937_64 random(4932);
  for (int k = 0; k < 100000; ++k) {
    const auto length = static_cast<std::size_t>(1 + random() % 40);
    std::string digits;
    for (std::size_t i = 0; i < length; ++i) digits += static_cast<char>('0' + random() % 10);
    const int decimals = static_cast<int>(random() % std::min<std::size_t>(length + 1, 28));
    std::string text = digits;
    if (decimals > 0) text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
    const long double expected = DigitByDigit(digits, decimals);
    const std::optional<long double> parsed = TryParseDecimal(text, '.');
    ASSERT_TRUE(parsed.has_value()) << text;
    ASSERT_EQ(std::memcmp(&*parsed, &expected, 10), 0) << text;
  }
}

// Windows has no numeric locale of the environment: its regional settings
// are tested in decimal_mark_win32_test.cpp.
#ifndef _WIN32
TEST(DecimalMark, ComesFromTheNumericLocale) {
  const char* saved = std::getenv("LC_ALL");
  const std::string saved_value = saved ? saved : "";
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(ReadDecimalMarkFromLocale(), '.');
  // A locale that cannot be had gives the full stop.
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  EXPECT_EQ(ReadDecimalMarkFromLocale(), '.');
  for (const char* comma_locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
    setenv("LC_ALL", comma_locale, 1);
    const locale_t installed = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (installed == locale_t{}) continue;  // not installed
    freelocale(installed);
    EXPECT_EQ(ReadDecimalMarkFromLocale(), ',');
  }
  if (saved) setenv("LC_ALL", saved_value.c_str(), 1);
  else unsetenv("LC_ALL");
}

// Sets a variable of the environment for the scope's length.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// A locale may name any character its decimal point: only the full stop
// and the comma are taken, since a digit, a space or a line end as the mark
// would change what the texts of numbers and records mean.
TEST(DecimalMark, OnlyTheFullStopOrCommaComesFromALocale) {
  struct Case {
    const char* name;
    const char* point;  // localedef's symbol
    char expected;
  };
  const Case cases[] = {
      {"point", "<U002E>", '.'},     {"comma", "<U002C>", ','},
      {"digit", "<U0035>", '.'},     {"line_feed", "<U000A>", '.'},
      {"tab", "<U0009>", '.'},       {"space", "<U0020>", '.'},
      {"semicolon", "<U003B>", '.'}, {"letter", "<U0065>", '.'},
      {"minus", "<U002D>", '.'},
  };
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("arith_marks_" + std::to_string(getpid()));
  for (const Case& c : cases) {
    const std::string name = c.name;
    if (!made_locale::MakeWithDecimalPoint(folder, name, c.point)) {
      std::filesystem::remove_all(folder);
      GTEST_SKIP() << "localedef could not build a locale from " << made_locale::kSourceLocale;
    }
    const ScopedEnv path("LOCPATH", folder.string());
    const ScopedEnv locale("LC_ALL", name);
    EXPECT_EQ(ReadDecimalMarkFromLocale(), c.expected) << c.name;
  }
  std::filesystem::remove_all(folder);
}
#endif

}  // namespace
}  // namespace arith
