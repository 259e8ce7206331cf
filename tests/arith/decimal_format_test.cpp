// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "arith/decimal_text.h"

namespace arith {
namespace {

// The plain decimal of n / 100, worked out with integers.
std::string Hundredths(std::int64_t n) {
  // The sign is taken from n itself, because integer division truncates toward zero: -1 / 100 is
  // 0, so the quotient alone would lose the minus of "-0.01".
  std::string text = n < 0 ? "-" : "";
  // Negating in 64 bits keeps the lowest 32-bit value valid: -2147483648 becomes 2147483648, which
  // an int32 could not hold.
  const std::int64_t m = n < 0 ? -n : n;
  text += std::to_string(m / 100);
  const std::int64_t cents = m % 100;
  // Whole numbers get no decimal mark, a zero in the tenths place stays and a trailing zero is
  // dropped: 2500 gives "25", 5 gives "0.05" and 50 gives "0.5".
  if (cents != 0) {
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

long double SolverValue(std::int32_t n) {
  volatile long double hundred = 100;  // divided at run time, as the solver does
  // Both operands are exact in the extended format, so the quotient is rounded once and is the
  // extended value nearest to n / 100.
  return static_cast<long double>(n) / hundred;
}

TEST(FormatDecimal, SolverValues) {
  // The lowest int32 is written as -2147483647 - 1 because the literal 2147483648 does not fit a
  // 32-bit int. Together with 2147483647 it covers both ends of the solver's range.
  const std::pair<std::int32_t, const char*> cases[] = {
      {31823, "318.23"}, {300004, "3000.04"}, {2500, "25"}, {50, "0.5"}, {5, "0.05"},
      {-1, "-0.01"}, {0, "0"}, {2147483647, "21474836.47"}, {-2147483647 - 1, "-21474836.48"},
      {7601, "76.01"}, {100, "1"}, {-100, "-1"}, {10, "0.1"},
  };
  for (const auto& [n, text] : cases) {
    SCOPED_TRACE(n);
    EXPECT_EQ(FormatDecimal(SolverValue(n), '.'), text);
  }
}

TEST(FormatDecimal, EverySolverValueIsItsPlainDecimal) {
  // Checks each value in two ways: the text must match one built with integers alone, and parsing
  // that text must give back the same extended value. A failed ASSERT returns from the lambda
  // only, so the loops go on to the next n.
  auto check = [](std::int64_t n) {
    const long double v = SolverValue(static_cast<std::int32_t>(n));
    const std::string text = FormatDecimal(v, '.');
    ASSERT_EQ(text, Hundredths(n)) << n;
    ASSERT_EQ(ParseDecimal(text, '.'), v) << n;
  };
  for (std::int64_t n = -300000; n <= 300000; ++n) check(n);
  // The counter has to be wider than int32: a 32-bit n could never exceed 2147483647, so the loop
  // would overflow instead of ending.
  for (std::int64_t n = 2147483647 - 100000; n <= 2147483647; ++n) check(n);
  for (std::int64_t n = -2147483648LL; n <= -2147483648LL + 100000; ++n) check(n);
  // Samples the magnitudes between the dense ranges: 1, 4, 13, 40 and so on up to 1743392200. The
  // next step, 5230176601, ends the loop and still fits in 64 bits.
  for (std::int64_t n = 1; n <= 2147483647; n = n * 3 + 1) check(n);
}

TEST(FormatDecimal, GeneralFormOfOtherValues) {
  // Pins the limits of the plain form: 999999999999999 and 0.0001 stay plain, while 1e15 and 1e-5
  // take an exponent. The form depends on the value after rounding to 15 digits: 999999999999999.5
  // carries to 1E15, although it lies below 1e15 itself.
  const std::pair<long double, const char*> cases[] = {
      {1.5e20L, "1.5E20"},
      {1e-5L, "1E-5"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {0.001L, "0.001"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {-2.5e-7L, "-2.5E-7"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},
      {999999999999999.5L, "1E15"},
      {123456789.123456789L, "123456789.123457"},
      {LDBL_MAX, "1.18973149535723E4932"},
      {LDBL_MIN, "3.36210314311209E-4932"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatDecimal(value, '.'), text);
  }
}

// An extended value from its bits: sign and exponent, then the significand
// with its integer bit.
long double ExtendedOf(std::uint16_t sign_exponent, std::uint64_t significand) {
  // The x87 value fills ten bytes, while long double is usually larger; starting from zeros leaves
  // no padding byte indeterminate.
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, sizeof significand);
  // Relies on the little-endian x87 layout, with the significand in bytes 0 to 7 and the sign and
  // exponent in bytes 8 and 9. For 0x403A the exponent is 0x403A - 0x3FFF = 59, so the significand
  // 0xDE0B6B3A76400000, which is 16 × 10^18, is scaled by 2^(59 - 63) and gives 1e18.
  std::memcpy(bytes + 8, &sign_exponent, sizeof sign_exponent);
  long double v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

// Giving the input as bits keeps decimal conversion out of the test, so a mismatch cannot come
// from how a literal was read. A normal value needs the top bit of its significand set, since this
// format stores the integer bit.
struct BitsCase {
  std::uint16_t sign_exponent;
  std::uint64_t significand;
  const char* text;  // worked out with exact rational arithmetic
};

// |v| scaled to 18 integer digits is rounded once, from the exact product.
TEST(FormatDecimal, ScalesExactlyAndRoundsOnce) {
  // The two tie rows show both steps. 0x4037 scales the significand by 2^-7, so the one ending in
  // DC0 is 123456789012345499.5; the tie goes to the even ...500, and cutting to 15 digits then
  // rounds up to ...346. The one ending in D40 is 123456789012345498.5, which goes to ...498 and
  // so down to ...345. Expected texts for new rows must follow this order, not the 15-digit text
  // nearest to the input.
  const BitsCase cases[] = {
      // 16th to 18th digits 499 and a fraction a little below one half,
      // across the whole range: a rounding before the last one would carry
      // into the 15th digit.
      {0x4006, 0x83EB01DF12A14C85, "131.917997304962"},
      {0x4008, 0xAD7B5E386C811E6F, "693.92762575718"},
      {0x4008, 0xBB67F3A323244D4E, "749.624245437925"},
      {0x4001, 0xFABF6306173BA2E3, "7.83586264791107"},
      {0x4001, 0xBDCFCDAF9EEC78CF, "5.93161663342415"},
      {0x3FFE, 0xA012DD04BFFBF0FD, "0.625287831935551"},
      {0x3FFE, 0x97CE5B5DFB561B11, "0.592992506451388"},
      {0x3FF7, 0xC4F09FAEFC034D5A, "0.00601012990043168"},
      {0x3FF7, 0xF34B8EA7C638B2C2, "0.00742477861017378"},
      {0x3FE9, 0xBAED5FB34C8EFEF5, "3.48179119680109E-7"},
      {0x3FEA, 0xCBE302AC1824A9B9, "7.59537367244058E-7"},
      {0x401C, 0xC7163049FC84512A, "835030034.496598"},
      {0x401B, 0x9C147DDE443FA29C, "327323579.783324"},
      {0x402D, 0xCB3C1C491950FFBE, "111729516514472"},
      {0x402D, 0xC9DC1FAB8726FFBE, "110973630661523"},
      {0x4032, 0xCB85C376A235AFEB, "3.58040592673263E15"},
      {0x4032, 0xC551A6EBE575EFEB, "3.47127173600649E15"},
      {0x4043, 0x888798EED76178C9, "3.14816002003112E20"},
      {0x4043, 0xFC4A487D0D582963, "5.81741521528525E20"},
      {0x4083, 0xA65E73698A843DB4, "7.07655244940571E39"},
      {0x4083, 0xA6B67F0A69C9BBA0, "7.09118150462689E39"},
      {0x3F77, 0x89B1C4949C189C39, "1.23488614039283E-41"},
      {0x3F7A, 0x833764FA561EEEF9, "9.41431389001402E-41"},
      {0x43E3, 0x97A59A8AB7739A3F, "7.93412828197108E299"},
      {0x43E3, 0xB442665359F6752B, "9.43112649521207E299"},
      {0x3C19, 0xD5033DF6321654BE, "6.21240530587928E-301"},
      {0x3C19, 0xC19664273E6A99E3, "5.64587933602709E-301"},
      {0x73E6, 0xA5AF2A537A3900B2, "7.89993679415316E3999"},
      {0x73E6, 0xB792E4C6E7C1AD15, "8.75292331455219E3999"},
      {0x0C16, 0x88D0A6F58D613A33, "4.37836050471305E-4001"},
      {0x0C17, 0x8CE15A64F94B6E0B, "9.01691281813181E-4001"},
      {0x7FFA, 0xB2A5A4A95417720D, "5.18901402691625E4930"},
      {0x7FFA, 0xACEB9E531CE14D48, "5.02267645847362E4930"},
      {0x0026, 0xD08EBACD8D2785DF, "7.52899127284341E-4921"},
      {0x0026, 0xF043B707F4584C27, "8.67362277676355E-4921"},
      // Exact ties at the 18th digit go to the even neighbour.
      {0x4037, 0xDB4DA5D318794DC0, "1.23456789012346E17"},
      {0x4037, 0xDB4DA5D318794D40, "1.23456789012345E17"},
      // Powers of ten at the edges of the 18-digit window.
      {0x403A, 0xDE0B6B3A76400000, "1E18"},
      {0x4037, 0xB1A2BC2EC5000000, "1E17"},
      {0x403E, 0x8AC7230489E80000, "1E19"},
      {0x0002, 0xBE5B66ECBCE0B7B1, "1E-4931"},
      // Random significands and exponents over the whole range.
      {0x3687, 0x82086EFC8D8FF987, "2.0423677048599E-730"},
      {0x40DD, 0xAD8C74B01B9CDDE0, "9.13840331421337E66"},
      {0x4F36, 0xF280F62BA7E5CCC7, "6.15660954851596E1172"},
      {0x03AE, 0xDFC5BE7A7DA0DFBE, "1.09253051476601E-4648"},
      {0x11FF, 0xE2FF981F2373CEBB, "2.08729539982344E-3545"},
      {0x4A2F, 0xB72A301D8E131691, "1.74526239159412E785"},
      {0x3A69, 0xD3E8F002EDB7D9B3, "5.57246696529269E-431"},
      {0x32CA, 0xF80BDB660F91BB64, "3.19821365039895E-1018"},
      {0x3059, 0xFD74A1274B380B2B, "2.34708741224536E-1206"},
      {0x2080, 0x980D4D0553587F51, "7.41185653354034E-2428"},
      {0x1A21, 0x83BFEC01F5B5555D, "6.72607463380859E-2919"},
      {0x02B1, 0xDA9CE5F1DE91ABF3, "7.37418167246563E-4725"},
      {0x02DC, 0xD5F49FEBBAA03752, "6.34821286378832E-4712"},
      {0x5D9F, 0x8A6A5F446DA801CF, "1.11035517898373E2283"},
      {0x52A0, 0xD1AF7C51842BF90D, "6.70513817825859E1435"},
      {0x620A, 0xE01649F9A6A3AA0C, "5.24347296132669E2623"},
      {0x4BFF, 0xCDCA27423F59D23A, "9.34028790215817E924"},
      {0x2279, 0xC9A67B439422400C, "1.02963124703898E-2275"},
      {0x0F8D, 0xFD7D9AB0E009C021, "8.37039082677398E-3734"},
      {0x58F4, 0xBCC2ABC78418037B, "2.81412441396684E1923"},
      {0x04A9, 0xE5DA17B4344AE94B, "4.06072929184713E-4573"},
      {0x2C83, 0xA034334853F9C63E, "3.62948297103509E-1502"},
      {0x4BC0, 0x8722382EE1DB0F8A, "6.64983017320956E905"},
      {0x1BC3, 0x89EF87CA0849078B, "4.76679885714521E-2793"},
      // Random values of the magnitudes that fields hold.
      {0x3FF2, 0xE8E4DE2BD061F1EA, "0.000222105040610017"},
      {0x4002, 0xE411D8A1335F6FED, "14.2543569847967"},
      {0xC034, 0xEF672FDDD61BD1C9, "-1.68464936791918E16"},
      {0x4039, 0xB119FEE8A8BF12BA, "3.98797227948374E17"},
      {0x3FC9, 0xBB94EC9BF37765A7, "8.13506100025394E-17"},
      {0x3FCD, 0xE2280AB63C5D84F6, "1.56927535861766E-15"},
      {0x3FED, 0x9D35A40AA5F4F225, "4.68520922440566E-6"},
      {0x3FED, 0xEB0CD15DEC6C93C7, "7.00503795400836E-6"},
      {0x3FB9, 0xDE7A3ECE1B173C24, "1.47223273567409E-21"},
      {0xBFD2, 0xA872468341C97C3E, "-3.74026117719328E-14"},
      {0x4018, 0x8C307524DE4403D9, "36749780.576066"},
      {0x3FD2, 0xEAEF8E5B2B176D15, "5.21662193291533E-14"},
      // The largest and the smallest normal value.
      {0x7FFE, 0xFFFFFFFFFFFFFFFF, "1.18973149535723E4932"},
      {0x0001, 0x8000000000000000, "3.36210314311209E-4932"},
  };
  for (const BitsCase& c : cases) {
    // Names the row in a failure message; EXPECT_EQ does not stop the loop, so one run reports
    // every row that differs.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatDecimal(ExtendedOf(c.sign_exponent, c.significand), '.'), c.text);
  }
}

TEST(FormatDecimal, SpecialValues) {
  EXPECT_EQ(FormatDecimal(0.0L, '.'), "0");
  // Negative zero prints without its sign, and so does negative infinity below, so the text cannot
  // tell either from its positive counterpart.
  EXPECT_EQ(FormatDecimal(-0.0L, '.'), "0");
  // A quarter of the smallest normal value is a subnormal that is held exactly and is not zero, so
  // the "0" comes from the formatter and not from the division. LDBL_MIN itself still prints its
  // digits in the tests above.
  EXPECT_EQ(FormatDecimal(LDBL_MIN / 4, '.'), "0");  // below the normal range
  EXPECT_EQ(FormatDecimal(std::numeric_limits<long double>::infinity(), '.'), "INF");
  EXPECT_EQ(FormatDecimal(-std::numeric_limits<long double>::infinity(), '.'), "INF");
  EXPECT_EQ(FormatDecimal(std::numeric_limits<long double>::quiet_NaN(), '.'), "NAN");
}

}  // namespace
}  // namespace arith
