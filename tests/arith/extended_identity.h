// SPDX-License-Identifier: MIT
// Every step of the software extended arithmetic against the x87 itself,
// on operands of every class: the result's bits and the status flags must
// be the x87's. Shared by the test (a CI-sized count) and the hand-run check
// in bench/ (tens of millions). x86 only: the x87 is the oracle.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "arith/soft_extended.h"
#include "arith/x87_steps.h"

namespace arith::identity {

inline long double ToX87(SoftExtended x) {
  long double v = 0;
  std::memcpy(&v, &x.significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &x.sign_exponent, 2);
  return v;
}
inline SoftExtended FromX87(long double v) {
  SoftExtended x;
  std::memcpy(&x.significand, &v, 8);
  std::memcpy(&x.sign_exponent, reinterpret_cast<const unsigned char*>(&v) + 8, 2);
  return x;
}

// Operands of every class: normals of every exponent and near the rounding
// boundaries (significands with long runs of ones or zeros), the ends of
// the range, denormals, zeros, infinities, quiet and signalling NaNs (some
// of equal significands), and values whose exponents are close to the
// other operand's.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

  SoftExtended Next() {
    const std::uint32_t kind = Below(40);
    const bool negative = (rng_() & 1) != 0;
    const std::uint16_t sign = negative ? 0x8000 : 0;
    switch (kind) {
      case 0: return {0, sign};                                                   // zero
      case 1: return {soft::kIntegerBit, static_cast<std::uint16_t>(sign | 0x7FFF)};  // infinity
      case 2: return {Nan(true), static_cast<std::uint16_t>(sign | 0x7FFF)};      // quiet NaN
      case 3: return {Nan(false), static_cast<std::uint16_t>(sign | 0x7FFF)};     // signalling NaN
      case 4: return soft::kDefaultNaN;
      case 5: return {Significand() >> (1 + Below(63)), sign};                     // denormal
      case 6: return {Significand(), static_cast<std::uint16_t>(sign | (1 + Below(3)))};  // smallest normals
      case 7: return {Significand(), static_cast<std::uint16_t>(sign | (0x7FFE - Below(3)))};  // largest
      case 8: return {~0ULL, static_cast<std::uint16_t>(sign | 0x7FFE)};           // the largest value
      case 9: return {1, sign};                                                    // the smallest denormal
      case 10: case 11: case 12:  // the exponent of the last operand, or near it
        return {Significand(), static_cast<std::uint16_t>(sign | Clamp(last_exponent_ + static_cast<int>(Below(5)) - 2))};
      case 13: case 14:  // small integers and simple fractions
        return Integer(negative);
      case 15: {  // exponents that make products and quotients tiny or huge
        const int e = static_cast<int>(Below(2)) != 0 ? 16383 - 8192 + static_cast<int>(Below(64)) - 32
                                                       : 16383 + 8192 + static_cast<int>(Below(64)) - 32;
        return Keep({Significand(), static_cast<std::uint16_t>(sign | e)});
      }
      default: {  // normals of moderate exponent: the calculator's own range
        const int e = 16383 + static_cast<int>(Below(160)) - 80;
        return Keep({Significand(), static_cast<std::uint16_t>(sign | e)});
      }
    }
  }

  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }

 private:
  // Random bits, long runs of ones or zeros (rounding boundaries), or a
  // short significand (exact results and ties).
  std::uint64_t Significand() {
    std::uint64_t m;
    switch (Below(6)) {
      case 0: m = ~0ULL << Below(64); break;
      case 1: m = ~0ULL >> Below(64); break;
      case 2: m = (rng_() << 32) & (~0ULL << Below(64)); break;
      case 3: m = rng_() & (~0ULL << (32 + Below(32))); break;
      default: m = rng_(); break;
    }
    return m | soft::kIntegerBit;
  }
  std::uint64_t Nan(bool quiet) {
    // A few payloads only, so that two NaN operands often have equal ones.
    std::uint64_t payload = Below(3) == 0 ? 1 + Below(3) : (rng_() & 0x3FFFFFFFFFFFFFFFULL);
    if (!quiet && payload == 0) payload = 1;
    return soft::kIntegerBit | (quiet ? soft::kQuietBit : 0) | payload;
  }
  SoftExtended Integer(bool negative) {
    const std::int64_t n = static_cast<std::int64_t>(Below(2000)) - 1000;
    SoftExtended x = soft::FromInt64(negative ? -n : n);
    if (Below(2) == 0 && !soft::IsZero(x)) x.sign_exponent = static_cast<std::uint16_t>(x.sign_exponent - Below(8));
    return x;
  }
  static int Clamp(int e) { return e < 1 ? 1 : (e > 0x7FFE ? 0x7FFE : e); }
  SoftExtended Keep(SoftExtended x) {
    last_exponent_ = x.sign_exponent & 0x7FFF;
    return x;
  }

  std::mt19937_64 rng_;
  int last_exponent_ = 16383;
};

enum class Op { kAdd, kSub, kMul, kDiv, kSqrt, kRoundInt32, kRoundInt64, kLess, kEqual };
inline constexpr Op kOps[] = {Op::kAdd, Op::kSub, Op::kMul, Op::kDiv, Op::kSqrt,
                              Op::kRoundInt32, Op::kRoundInt64, Op::kLess, Op::kEqual};
inline const char* OpName(Op op) {
  static const char* const names[] = {"add", "sub", "mul", "div", "sqrt", "round32", "round64", "less", "equal"};
  return names[static_cast<int>(op)];
}

// The flags compared: invalid, denormal, zero-divide, overflow, underflow,
// inexact.
inline constexpr unsigned short kCompared = 0x3F;

// One step's outcome: the value's bits (or the integer, or the truth of a
// comparison, in the significand) and the flags.
struct Outcome {
  SoftExtended value;
  unsigned short flags;
  bool operator==(const Outcome& o) const { return SameBits(value, o.value) && flags == o.flags; }
};

// The comparisons as the compiler makes them (fcomi for <, > and >=,
// fucomi for ==), in one asm with the status read, so that nothing moves
// between them. Unordered sets ZF, PF and CF.
inline bool Less(long double a, long double b, unsigned short& sw) {
  unsigned char below, unordered;
  asm volatile("fcomip %%st(1), %%st\n\tfstp %%st(0)\n\tsetb %0\n\tsetp %1\n\tfnstsw %2"
               : "=q"(below), "=q"(unordered), "=a"(sw) : "t"(a), "u"(b) : "st", "st(1)", "cc");
  return below && !unordered;
}
inline bool Equal(long double a, long double b, unsigned short& sw) {
  unsigned char zero, unordered;
  asm volatile("fucomip %%st(1), %%st\n\tfstp %%st(0)\n\tsete %0\n\tsetp %1\n\tfnstsw %2"
               : "=q"(zero), "=q"(unordered), "=a"(sw) : "t"(a), "u"(b) : "st", "st(1)", "cc");
  return zero && !unordered;
}

inline Outcome OnX87(Op op, SoftExtended sa, SoftExtended sb) {
  const long double a = ToX87(sa), b = ToX87(sb);
  unsigned short sw = 0;
  Outcome o{};
  x87::ClearStatus();
  switch (op) {
    case Op::kAdd: o.value = FromX87(x87::Add(a, b, sw)); break;
    case Op::kSub: o.value = FromX87(x87::Sub(a, b, sw)); break;
    case Op::kMul: o.value = FromX87(x87::Mul(a, b, sw)); break;
    case Op::kDiv: o.value = FromX87(x87::Div(a, b, sw)); break;
    case Op::kSqrt: o.value = FromX87(x87::Sqrt(a, sw)); break;
    case Op::kRoundInt32: o.value.significand = static_cast<std::uint32_t>(x87::RoundToInt32(a, sw)); break;
    case Op::kRoundInt64: o.value.significand = static_cast<std::uint64_t>(x87::RoundToInt64(a, sw)); break;
    case Op::kLess: o.value.significand = Less(a, b, sw); break;
    case Op::kEqual: o.value.significand = Equal(a, b, sw); break;
  }
  o.flags = sw & kCompared;
  x87::ClearStatus();
  return o;
}

inline Outcome InSoftware(Op op, SoftExtended a, SoftExtended b) {
  unsigned short sw = 0;
  Outcome o{};
  soft::ClearStatus();
  switch (op) {
    case Op::kAdd: o.value = soft::Add(a, b, sw); break;
    case Op::kSub: o.value = soft::Sub(a, b, sw); break;
    case Op::kMul: o.value = soft::Mul(a, b, sw); break;
    case Op::kDiv: o.value = soft::Div(a, b, sw); break;
    case Op::kSqrt: o.value = soft::Sqrt(a, sw); break;
    case Op::kRoundInt32: o.value.significand = static_cast<std::uint32_t>(soft::RoundToInt32(a, sw)); break;
    case Op::kRoundInt64: o.value.significand = static_cast<std::uint64_t>(soft::RoundToInt64(a, sw)); break;
    case Op::kLess: o.value.significand = soft::Less(a, b); sw = soft::Status(); break;
    case Op::kEqual: o.value.significand = soft::Equal(a, b); sw = soft::Status(); break;
  }
  o.flags = sw & kCompared;
  soft::ClearStatus();
  return o;
}

inline std::string Hex(SoftExtended x) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.sign_exponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}

struct Difference {
  Op op;
  SoftExtended a, b;
  Outcome x87, soft;
  std::string Describe() const {
    char flags[64];
    std::snprintf(flags, sizeof flags, " flags x87 %02x soft %02x", x87.flags, soft.flags);
    return std::string(OpName(op)) + "(" + Hex(a) + ", " + Hex(b) + "): x87 " + Hex(x87.value) + " soft " +
           Hex(soft.value) + flags;
  }
};

// Runs `count` random cases of each step; the differences (the first
// `keep` of them) and their count.
struct Report {
  std::uint64_t cases = 0, differences = 0;
  std::vector<Difference> first;
};
inline void Check(Op op, SoftExtended a, SoftExtended b, Report& report, std::size_t keep) {
  const Outcome x = OnX87(op, a, b), s = InSoftware(op, a, b);
  ++report.cases;
  if (x == s) return;
  ++report.differences;
  if (report.first.size() < keep) report.first.push_back({op, a, b, x, s});
}
inline Report RandomCases(std::uint64_t seed, std::uint64_t count, std::size_t keep = 20) {
  Report report;
  OperandSource source(seed);
  for (std::uint64_t i = 0; i < count; ++i) {
    const SoftExtended a = source.Next(), b = source.Next();
    for (Op op : kOps) Check(op, a, b, report, keep);
  }
  return report;
}

}  // namespace arith::identity
