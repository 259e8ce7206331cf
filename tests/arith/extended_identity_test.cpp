// SPDX-License-Identifier: MIT
// The software extended arithmetic is the x87, bit for bit and flag for
// flag: random operands of every class, and the cases where a rounding or
// a flag is decided.
#include "extended_identity.h"

#include <gtest/gtest.h>

namespace arith::identity {
namespace {

constexpr SoftExtended Bits(std::uint16_t sign_exponent, std::uint64_t significand) {
  return {significand, sign_exponent};
}

void ExpectSame(Op op, SoftExtended a, SoftExtended b) {
  Report report;
  Check(op, a, b, report, 1);
  EXPECT_EQ(report.differences, 0u) << report.first[0].Describe();
}

TEST(SoftExtended, RandomOperandsOfEveryClass) {
  // About 2.7 million steps in all; enough to meet every rounding and flag
  // rule many times (a planted fault shows in thousands of them).
  const Report report = RandomCases(22, 300000);
  std::string shown;
  for (const Difference& d : report.first) shown += d.Describe() + "\n";
  EXPECT_EQ(report.differences, 0u) << report.differences << " of " << report.cases << " differ:\n" << shown;
}

TEST(SoftExtended, TiesRoundToEven) {
  const SoftExtended one = Bits(0x3FFF, 0x8000000000000000), three = Bits(0x4000, 0xC000000000000000);
  const SoftExtended half_ulp = Bits(0x3FFF - 64, 0x8000000000000000);  // 2^-64
  for (const SoftExtended x : {one, three, Bits(0x3FFF, 0x8000000000000001), Bits(0x3FFF, 0xFFFFFFFFFFFFFFFF)}) {
    for (const SoftExtended y : {half_ulp, soft::Neg(half_ulp), Bits(0x3FFF - 65, 0xC000000000000000)}) {
      ExpectSame(Op::kAdd, x, y);
      ExpectSame(Op::kSub, x, y);
    }
  }
  // (2^64 − 1) × (2^64 + 1) / 2^64 and its neighbours: products at a tie.
  ExpectSame(Op::kMul, Bits(0x3FFF, 0xFFFFFFFFFFFFFFFF), Bits(0x3FFF, 0x8000000000000001));
  ExpectSame(Op::kMul, Bits(0x3FFF, 0xC000000000000001), Bits(0x3FFF, 0xC000000000000001));
  for (std::int64_t n : {-5, -3, -1, 1, 3, 5, 7}) {  // n ÷ 2 ties of the integer steps
    const SoftExtended half = Bits(0x3FFE, 0x8000000000000000);
    const SoftExtended v = soft::Mul(soft::FromInt64(n), half);
    ExpectSame(Op::kRoundInt32, v, v);
    ExpectSame(Op::kRoundInt64, v, v);
  }
}

TEST(SoftExtended, TininessAfterRounding) {
  // Just below the smallest normal: a product that rounds up to it is not
  // tiny (no underflow flag), one that stays below is.
  const SoftExtended smallest = Bits(0x0001, 0x8000000000000000);
  for (std::uint64_t m : {0xFFFFFFFFFFFFFFFFULL, 0xFFFFFFFFFFFFFFFEULL, 0x8000000000000001ULL, 0xFFFFFFFF00000000ULL}) {
    for (std::uint64_t f : {0x8000000000000001ULL, 0x8000000000000000ULL, 0xFFFFFFFFFFFFFFFFULL, 0x8000000080000000ULL}) {
      ExpectSame(Op::kMul, Bits(0x0000, m >> 1), Bits(0x3FFF, f));
      ExpectSame(Op::kMul, Bits(0x3FFE, m), Bits(0x0001, f));
      ExpectSame(Op::kDiv, Bits(0x0001, m), Bits(0x3FFF, f));
      ExpectSame(Op::kDiv, smallest, Bits(0x3FFF, f));
    }
  }
}

TEST(SoftExtended, SquareRootsNearRoundingBoundaries) {
  // 2^63 + k and (2^63 + k) × 2 for small k: roots just off a tie.
  for (std::uint64_t k = 0; k < 64; ++k) {
    for (std::uint16_t e : {0x403E, 0x403F, 0x3FFF, 0x0001, 0x0000}) {
      ExpectSame(Op::kSqrt, Bits(e, 0x8000000000000000ULL + k), {});
      ExpectSame(Op::kSqrt, Bits(e, 0xFFFFFFFFFFFFFFFFULL - k), {});
    }
  }
}

TEST(SoftExtended, IntegerRangeEnds) {
  for (std::int64_t n : {INT64_MIN, INT64_MIN + 1, INT64_MAX, std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX},
                         std::int64_t{INT32_MIN} - 1, std::int64_t{INT32_MAX} + 1}) {
    const SoftExtended v = soft::FromInt64(n);
    for (const SoftExtended x : {v, soft::Neg(v), soft::Add(v, Bits(0x3FFE, 0x8000000000000000))}) {
      ExpectSame(Op::kRoundInt32, x, x);
      ExpectSame(Op::kRoundInt64, x, x);
    }
  }
  ExpectSame(Op::kRoundInt64, Bits(0x403E, 0xFFFFFFFFFFFFFFFF), {});
  ExpectSame(Op::kRoundInt64, Bits(0xC03E, 0x8000000000000000), {});  // −2^63 fits
  ExpectSame(Op::kRoundInt64, Bits(0x403E, 0x8000000000000000), {});  // 2^63 does not
}

TEST(SoftExtended, QuotientDigitsAreTheWideDivision) {
  // Divisors whose halves make the digit estimate too large (the low half
  // all ones, the high half at its least), remainders next to the divisor:
  // the corrections of each digit, against the 128-bit division (the
  // digits are the division of the processors without a 128-bit divide).
  const std::uint64_t divisors[] = {0x8000000000000000ULL, 0x80000000FFFFFFFFULL, 0x8000000100000000ULL,
                                    0xFFFFFFFF00000000ULL, 0xFFFFFFFFFFFFFFFFULL, 0xC000000000000001ULL,
                                    0x800000007FFFFFFFULL, 0xFFFFFFFE00000001ULL};
  std::mt19937_64 rng(11);
  for (const std::uint64_t d : divisors) {
    const std::uint64_t highs[] = {0, 1, d - 1, d - 2, d >> 1, d - (d >> 32), 0x7FFFFFFFFFFFFFFFULL % d, rng() % d};
    for (const std::uint64_t high : highs) {
      const soft::Quotient q = soft::DivideShiftedByDigits(high, d);
      const soft::U128 n = static_cast<soft::U128>(high) << 64;
      EXPECT_EQ(q.quotient, static_cast<std::uint64_t>(n / d)) << std::hex << high << " / " << d;
      EXPECT_EQ(q.remainder, static_cast<std::uint64_t>(n % d)) << std::hex << high << " / " << d;
      // The same quotient's significands through Div, against the x87.
      ExpectSame(Op::kDiv, Bits(0x3FFF, high | 0x8000000000000000ULL), Bits(0x3FFF, d));
    }
  }
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t d = rng() | 0x8000000000000000ULL, high = rng() % d;
    const soft::Quotient q = soft::DivideShiftedByDigits(high, d);
    const soft::U128 n = static_cast<soft::U128>(high) << 64;
    ASSERT_EQ(q.quotient, static_cast<std::uint64_t>(n / d)) << std::hex << high << " / " << d;
    ASSERT_EQ(q.remainder, static_cast<std::uint64_t>(n % d)) << std::hex << high << " / " << d;
  }
}

TEST(SoftExtended, ProductOfHalvesIsTheWideProduct) {
  // The carries between the four products: halves of all ones, of one bit.
  const std::uint64_t edges[] = {0, 1, 0xFFFFFFFFULL, 0x100000000ULL, 0x8000000000000000ULL, 0xFFFFFFFF00000000ULL,
                                 0xFFFFFFFFFFFFFFFFULL, 0x80000000FFFFFFFFULL, 0xFFFFFFFF80000000ULL};
  for (const std::uint64_t a : edges) {
    for (const std::uint64_t b : edges) {
      EXPECT_TRUE(soft::MulWideByHalves(a, b) == static_cast<soft::U128>(a) * b) << std::hex << a << " × " << b;
    }
  }
  std::mt19937_64 rng(13);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t a = rng(), b = rng();
    ASSERT_TRUE(soft::MulWideByHalves(a, b) == static_cast<soft::U128>(a) * b) << std::hex << a << " × " << b;
  }
}

TEST(SoftExtended, ExactLoadsAreTheX87Conversions) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t u = rng() >> (rng() % 64);
    const std::int64_t s = static_cast<std::int64_t>(rng()) >> (rng() % 64);
    EXPECT_TRUE(SameBits(soft::FromUint64(u), FromX87(static_cast<long double>(u)))) << u;
    EXPECT_TRUE(SameBits(soft::FromInt64(s), FromX87(static_cast<long double>(s)))) << s;
  }
}

}  // namespace
}  // namespace arith::identity
