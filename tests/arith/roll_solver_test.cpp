// SPDX-License-Identifier: MIT
#include "arith/roll_solver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>

#include "arith/decimal_text.h"
#include "arith/failures.h"
#include "arith/fp_env.h"

namespace arith {
namespace {

// The known values are in quantity order without the target, kept as texts so that they reach the
// solver through ParseDecimal and not through a double.
struct Inputs {
  int target;
  const char* a;
  const char* b;
  const char* c;
};

std::string Describe(const Inputs& in) {
  return "target " + std::to_string(in.target) + " (" + in.a + ", " + in.b + ", " + in.c + ")";
}

SolveOutcome Solve(const Inputs& in) {
  return SolveRoll(in.target, ParseDecimal(in.a, '.'), ParseDecimal(in.b, '.'), ParseDecimal(in.c, '.'));
}

TEST(Pi14, IsTheExtendedValueNearest3_14159265358979) {
  const unsigned char expected[10] = {0xde, 0x87, 0x68, 0x21, 0xa2, 0xda, 0x0f, 0xc9, 0x00, 0x40};
  // Only the 10 value bytes are compared, since a long double may be stored with padding. Lowest
  // byte first, they are the significand c90fdaa2216887de and the exponent word 4000.
  EXPECT_EQ(std::memcmp(&Pi14, expected, sizeof expected), 0);
  EXPECT_EQ(Pi14, 7244019458077115375.0L / 0x1p61L);
  EXPECT_EQ(Pi14, ParseDecimal("3.14159265358979", '.'));
}

// The answer is expected as a count of hundredths and as its text.
struct Worked {
  Inputs in;
  std::int32_t n;
  const char* text;
};

// First row: 76² = 5776, plus 4 × 3000 × 25 ÷ pi = 95492.97, gives 101268.97, whose root is
// 318.228, so 31823. Solving back from the rounded 318.23 gives a core of 76.01, not 76. The roll
// of 1 on a core of -5 passes the signed comparison, but 1 - 25 is negative and so is the
// thickness.
const Worked kWorked[] = {
    {{1, "76", "25", "3000"}, 31823, "318.23"},
    {{2, "318.23", "25", "3000"}, 7601, "76.01"},
    {{3, "318.23", "76", "3000"}, 2500, "25"},
    {{4, "318.23", "76", "25"}, 300004, "3000.04"},
    {{3, "200", "76", "1000"}, 2688, "26.88"},
    {{3, "1", "-5", "3000"}, -1, "-0.01"},
    {{2, "-318.23", "25", "3000"}, 7601, "76.01"},
    // Exact ties go to the even number of hundredths.
    {{1, "0.125", "25", "0"}, 12, "0.12"},
    {{1, "0.375", "25", "0"}, 38, "0.38"},
    {{1, "0", "0", "0"}, 0, "0"},
    {{1, "21474836.47", "0", "0"}, 2147483647, "21474836.47"},
    // A tiny film length underflows quietly to nothing.
    {{1, "0", "25", "1e-4000"}, 0, "0"},
};

TEST(SolveRoll, WorkedResults) {
  for (const Worked& w : kWorked) {
    SCOPED_TRACE(Describe(w.in));
    const SolveOutcome outcome = Solve(w.in);
    ASSERT_TRUE(std::holds_alternative<Solved>(outcome));
    const Solved& s = std::get<Solved>(outcome);
    EXPECT_EQ(s.n, w.n);
    // Exact equality is meant: the value must be the rounded count divided by 100 in one extended
    // step.
    EXPECT_EQ(s.v, static_cast<long double>(w.n) / 100.0L);
    EXPECT_EQ(FormatDecimal(s.v, '.'), w.text);
  }
}

TEST(SolveRoll, SameArgumentsSameOutcome) {
  for (const Worked& w : kWorked) {
    SCOPED_TRACE(Describe(w.in));
    EXPECT_EQ(std::get<Solved>(Solve(w.in)).n, std::get<Solved>(Solve(w.in)).n);
  }
}

// These come back as an outcome and raise nothing. In the first, 100² = 10000 is less than
// 95492.97, so no real core exists.
TEST(SolveRoll, ImpossibleCombinations) {
  const Inputs impossible[] = {
      {2, "100", "25", "3000"},   // D^2 below 4 L t / pi
      {3, "76", "76", "1000"},    // equal diameters
      {4, "76", "76", "25"},
      {4, "76", "100", "25"},     // core larger than roll
      {3, "-1", "5", "3000"},     // compared with their signs
      {2, "0", "0", "0"},         // equal values are impossible too
  };
  for (const Inputs& in : impossible) {
    SCOPED_TRACE(Describe(in));
    EXPECT_TRUE(std::holds_alternative<Impossible>(Solve(in)));
  }
}

enum class Fault { InvalidOp, ZeroDivide, Overflow };

// Compares the exact dynamic type, so a class derived from one of the three would not pass for it.
// Any other type fails the test here before Overflow is returned.
Fault Classify(const EMathError& e) {
  if (typeid(e) == typeid(EInvalidOp)) return Fault::InvalidOp;
  if (typeid(e) == typeid(EZeroDivide)) return Fault::ZeroDivide;
  EXPECT_EQ(typeid(e), typeid(EOverflow));
  return Fault::Overflow;
}

struct Faulting {
  Inputs in;
  Fault fault;
};

// Each row faults in one step and shows which comes first. With 5 and -5 the signed comparison
// passes, yet the squares differ by 0, so a zero divisor makes 0 / 0 and not a division of a
// non-zero number. 21474836.48 is 2147483648 hundredths, one more than int32 holds.
TEST(SolveRoll, FirstFaultingStepDecidesTheFault) {
  const Faulting faults[] = {
      {{4, "318.23", "76", "0"}, Fault::ZeroDivide},
      {{4, "5", "-5", "0"}, Fault::InvalidOp},          // 0 / 0
      {{4, "318.23", "76", "1e-4950"}, Fault::ZeroDivide},  // t * 4 / 1000 underflows to 0
      {{4, "318.23", "76", "1e-4940"}, Fault::Overflow},    // a tiny divisor
      {{3, "318.23", "76", "0"}, Fault::ZeroDivide},
      {{3, "5", "-5", "0"}, Fault::InvalidOp},
      {{1, "10", "25", "-3000"}, Fault::InvalidOp},      // square root of a negative
      {{1, "21474836.48", "0", "0"}, Fault::InvalidOp},  // beyond int32
      {{1, "0", "1000000", "1000000000000"}, Fault::InvalidOp},
      {{1, "2e2466", "0", "0"}, Fault::Overflow},         // d * d
      {{2, "1", "1e3000", "1e3000"}, Fault::Overflow},    // L * t
      // The squares come before the zero divisor.
      {{4, "1e3000", "0", "0"}, Fault::Overflow},
      {{3, "1e3000", "0", "0"}, Fault::Overflow},
  };
  for (const Faulting& f : faults) {
    SCOPED_TRACE(Describe(f.in));
    try {
      Solve(f.in);
      // Reached only when the solve returns without raising.
      ADD_FAILURE() << "no fault";
    } catch (const EMathError& e) {
      EXPECT_EQ(Classify(e), f.fault) << e.Message();
    }
    // The unit is back in its start state: the next solve is normal.
    EXPECT_EQ(CurrentControlWord(), kControlWord);
    EXPECT_EQ(std::get<Solved>(Solve({1, "76", "25", "3000"})).n, 31823);
  }
}

// Targets run from 1 to 4; the numbers just outside raise a standard exception, not one of the
// arithmetic faults.
TEST(SolveRoll, RejectsAnUnknownTarget) {
  EXPECT_THROW(SolveRoll(0, 1, 1, 1), std::invalid_argument);
  EXPECT_THROW(SolveRoll(5, 1, 1, 1), std::invalid_argument);
}

// The texts must match byte for byte, including the half-width katakana of the overflow message.
TEST(FaultMessages, AreTheFaultBoxTexts) {
  EXPECT_EQ(EZeroDivide().Message(), "0 による浮動小数点数除算");
  EXPECT_EQ(EInvalidOp().Message(), "不正な浮動小数点数演算命令");
  EXPECT_EQ(EOverflow().Message(), "浮動小数点数のｵｰﾊﾞｰﾌﾛｰ");
}

}  // namespace
}  // namespace arith
