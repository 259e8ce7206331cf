// SPDX-License-Identifier: MIT
#include "arith/exact_scaling.h"

#include <array>

namespace arith {
namespace {

// |v| = significand × 2^exponent exactly (the x87 format keeps the integer
// bit, so a normal value's significand has its top bit set).
struct Parts {
  std::uint64_t significand;
  int exponent;
};

Parts Split(Extended v) {
  const ext::Bits bits = ext::BitsOf(v);
  return {bits.significand, (bits.sign_exponent & 0x7FFF) - 16383 - 63};
}

// How many powers of five, 5^0 upwards, lie below `limit`.
constexpr std::size_t PowersOfFiveBelow(std::uint64_t limit) {
  std::size_t n = 1;
  for (std::uint64_t p = 1; p <= (limit - 1) / 5; p *= 5) ++n;
  return n;
}

// 5^0 to 5^27, the powers of five below 2^63: 10^p = 5^p × 2^p, and the
// power of two is a shift.
constexpr auto kPow5 = [] {
  std::array<std::uint64_t, PowersOfFiveBelow(std::uint64_t{1} << 63)> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
  return p;
}();
static_assert(kPow5.back() == 7450580596923828125ULL, "5^27 the last");
// The largest power of five below 2^32, 5^13: one limb's multiplier.
constexpr int kPow5PerLimb = static_cast<int>(PowersOfFiveBelow(std::uint64_t{1} << 32)) - 1;

// The rounding of whole + f/2^k with f the k low bits cut off: up when the
// cut part is above one half, or exactly one half and whole is odd.
bool RoundsUp(bool half_bit, bool sticky, std::uint64_t whole) {
  return half_bit && (sticky || (whole & 1) != 0);
}

// A non-negative integer wide enough for the largest extended value times
// two, or the smallest normal one times 5^4969, with the few operations
// that the scaling needs. Little-endian 32-bit limbs.
class Natural {
 public:
  explicit Natural(std::uint64_t value) {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = limbs_[1] != 0 ? 2 : (limbs_[0] != 0 ? 1 : 0);
  }

  void ShiftLeft(int bits) {
    const int words = bits / 32, rest = bits % 32;
    if (size_ == 0) return;
    limbs_[size_] = 0;
    for (int i = size_; i >= 0; --i) {
      const std::uint64_t high = static_cast<std::uint64_t>(limbs_[i]) << rest;
      const std::uint64_t low = i > 0 ? static_cast<std::uint64_t>(limbs_[i - 1]) << rest >> 32 : 0;
      limbs_[i + words] = static_cast<std::uint32_t>(high | low);
    }
    for (int i = 0; i < words; ++i) limbs_[i] = 0;
    size_ += words + 1;
    Trim();
  }

  // Shifts right, returning whether any one bit was shifted out.
  bool ShiftRight(int bits) {
    const int words = bits / 32, rest = bits % 32;
    if (words >= size_) {
      const bool lost = size_ > 0;
      size_ = 0;
      return lost;
    }
    bool lost = false;
    for (int i = 0; i < words; ++i) lost |= limbs_[i] != 0;
    if (rest != 0) lost |= (limbs_[words] & ((1U << rest) - 1)) != 0;
    for (int i = 0; i + words < size_; ++i) {
      const std::uint64_t low = limbs_[i + words] >> rest;
      const std::uint64_t high =
          rest != 0 && i + words + 1 < size_ ? static_cast<std::uint64_t>(limbs_[i + words + 1]) << (32 - rest) : 0;
      limbs_[i] = static_cast<std::uint32_t>(low | high);
    }
    size_ -= words;
    Trim();
    return lost;
  }

  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      carry += static_cast<std::uint64_t>(limbs_[i]) * factor;
      limbs_[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
  }

  // Divides, returning whether there was a remainder.
  bool Divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      remainder = remainder << 32 | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(remainder / divisor);
      remainder %= divisor;
    }
    Trim();
    return remainder != 0;
  }

  void MultiplyByPowerOfFive(int power) {
    for (; power >= kPow5PerLimb; power -= kPow5PerLimb) Multiply(static_cast<std::uint32_t>(kPow5[kPow5PerLimb]));
    if (power > 0) Multiply(static_cast<std::uint32_t>(kPow5[power]));
  }

  bool DivideByPowerOfFive(int power) {
    bool lost = false;
    for (; power >= kPow5PerLimb; power -= kPow5PerLimb) lost |= Divide(static_cast<std::uint32_t>(kPow5[kPow5PerLimb]));
    if (power > 0) lost |= Divide(static_cast<std::uint32_t>(kPow5[power]));
    return lost;
  }

  bool LowBit() const { return size_ > 0 && (limbs_[0] & 1) != 0; }

  // The low 64 bits.
  std::uint64_t Low64() const {
    const std::uint64_t low = size_ > 0 ? limbs_[0] : 0;
    const std::uint64_t high = size_ > 1 ? limbs_[1] : 0;
    return high << 32 | low;
  }

 private:
  void Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  std::array<std::uint32_t, 560> limbs_{};
  int size_ = 0;
};

// The general case: significand × 2^exponent × 10^power as an exact
// fraction, its integer part and how the cut-off fraction compares with one
// half. Only values far from the calculator's own take this way.
std::uint64_t RoundedExactly(Parts parts, int power) {
  // One bit more than the integer part keeps the half bit. Multiplications
  // come before divisions, so every cut-off bit is seen.
  Natural n(parts.significand);
  const int shift = parts.exponent + power + 1;
  if (power > 0) n.MultiplyByPowerOfFive(power);
  if (shift > 0) n.ShiftLeft(shift);
  bool sticky = false;
  if (power < 0) sticky |= n.DivideByPowerOfFive(-power);
  if (shift < 0) sticky |= n.ShiftRight(-shift);
  const bool half_bit = n.LowBit();
  n.ShiftRight(1);
  const std::uint64_t whole = n.Low64();
  return whole + (RoundsUp(half_bit, sticky, whole) ? 1 : 0);
}

}  // namespace

#ifdef __SIZEOF_INT128__
// GCC's and clang's 128-bit integer, which ISO C++ lacks.
__extension__ typedef unsigned __int128 Uint128;
#endif

std::uint64_t RoundedScaledMagnitude(Extended v, int power) {
  const Parts parts = Split(v);
#ifdef __SIZEOF_INT128__
  // The calculator's own values: the product with the power of five fits
  // 128 bits and the power of two is a plain shift right. (32-bit targets
  // have no 128-bit integers and take the exact path, same result.)
  const int k = -(parts.exponent + power);
  if (power >= 0 && power < static_cast<int>(kPow5.size()) && k > 0 && k < 128) {
    const Uint128 product = static_cast<Uint128>(parts.significand) * kPow5[power];
    const std::uint64_t whole = static_cast<std::uint64_t>(product >> k);
    const Uint128 cut = product & ((static_cast<Uint128>(1) << k) - 1);
    const Uint128 half = static_cast<Uint128>(1) << (k - 1);
    return whole + (RoundsUp(cut >= half, cut != half && cut != 0, whole) ? 1 : 0);
  }
#endif
  return RoundedExactly(parts, power);
}

}  // namespace arith
