#include "arith/roll_solver.h"

#include <cstring>
#include <stdexcept>

#include "arith/failures.h"
#include "arith/fp_env.h"
#include "arith/x87_steps.h"

namespace arith {
namespace {

// 3.14159265358979 rounded to extended, least significant byte first.
constexpr unsigned char kPi14Bytes[10] = {0xde, 0x87, 0x68, 0x21, 0xa2,
                                          0xda, 0x0f, 0xc9, 0x00, 0x40};

long double FromBytes(const unsigned char (&bytes)[10]) {
  long double v = 0;
  std::memcpy(&v, bytes, sizeof bytes);
  return v;
}

[[noreturn, gnu::cold, gnu::noinline]] void RaiseFault(unsigned short sw) {
  ResetFloatingPoint();
  if (sw & x87::kInvalid) throw EInvalidOp();
  if (sw & x87::kZeroDivide) throw EZeroDivide();
  throw EOverflow();
}

inline void Check(unsigned short sw) {
  if (sw & x87::kFaults) [[unlikely]]
    RaiseFault(sw);
}

// Checked steps: the flags were clear before the step, so a fault flag
// after it is this step's own.
inline long double Mul(long double a, long double b) {
  unsigned short sw;
  const long double r = x87::Mul(a, b, sw);
  Check(sw);
  return r;
}
inline long double Add(long double a, long double b) {
  unsigned short sw;
  const long double r = x87::Add(a, b, sw);
  Check(sw);
  return r;
}
inline long double Sub(long double a, long double b) {
  unsigned short sw;
  const long double r = x87::Sub(a, b, sw);
  Check(sw);
  return r;
}
inline long double Div(long double a, long double b) {
  unsigned short sw;
  const long double r = x87::Div(a, b, sw);
  Check(sw);
  return r;
}
inline long double Sqrt(long double a) {
  unsigned short sw;
  const long double r = x87::Sqrt(a, sw);
  Check(sw);
  return r;
}

// h is the target quantity in hundredths of its unit.
Solved Finish(long double h) {
  unsigned short sw;
  const std::int32_t n = x87::RoundToInt32(h, sw);
  Check(sw);
  return Solved{n, Div(static_cast<long double>(n), 100)};
}

SolveOutcome RollDiameterFrom(long double d, long double t, long double L) {
  const long double a = Mul(d, d);
  long double p = Mul(L, t);
  p = Mul(p, 4);
  p = Div(p, Pi14);
  const long double s = Add(p, a);
  const long double r = Sqrt(s);
  return Finish(Mul(r, 100));
}

SolveOutcome CoreDiameterFrom(long double D, long double t, long double L) {
  const long double a = Mul(D, D);
  long double p = Mul(L, t);
  p = Mul(p, 4);
  const long double x = Div(p, Pi14);
  if (!(a > x)) return Impossible{};
  const long double s = Sub(a, x);
  const long double r = Sqrt(s);
  return Finish(Mul(r, 100));
}

// pi * (D^2 - d^2), the ring's area times four, shared by targets 3 and 4.
long double RingTimesFour(long double D, long double d) {
  const long double a = Mul(D, D);
  const long double b = Mul(d, d);
  const long double g = Sub(a, b);
  return Mul(g, Pi14);
}

SolveOutcome FilmThicknessFrom(long double D, long double d, long double L) {
  if (!(D > d)) return Impossible{};
  const long double g = RingTimesFour(D, d);
  long double w = Mul(L, 4);
  w = Mul(w, 1000);  // L in mm
  long double q = Div(g, w);  // thickness in mm
  q = Mul(q, 1000);           // in um
  return Finish(Mul(q, 100));
}

SolveOutcome FilmLengthFrom(long double D, long double d, long double t) {
  if (!(D > d)) return Impossible{};
  const long double g = RingTimesFour(D, d);
  long double w = Mul(t, 4);
  w = Div(w, 1000);  // t in mm
  const long double q = Div(g, w);  // length in mm
  long double h = Mul(q, 100);
  h = Div(h, 1000);  // hundredths of a metre
  return Finish(h);
}

}  // namespace

const long double Pi14 = FromBytes(kPi14Bytes);

SolveOutcome SolveRoll(int target, long double a, long double b, long double c) {
  x87::ClearStatus();
  switch (target) {
    case RollDiameter: return RollDiameterFrom(a, b, c);
    case CoreDiameter: return CoreDiameterFrom(a, b, c);
    case FilmThickness: return FilmThicknessFrom(a, b, c);
    case FilmLength: return FilmLengthFrom(a, b, c);
  }
  throw std::invalid_argument("SolveRoll: target must be 1 to 4");
}

}  // namespace arith
