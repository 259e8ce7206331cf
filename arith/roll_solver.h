// SPDX-License-Identifier: MIT
// The relation pi * (D^2 - d^2) / 4 = L * t between roll diameter D (mm),
// core diameter d (mm), film thickness t (um) and film length L (m), solved
// for any one of them in a fixed order of rounded extended operations.
#pragma once

#include <cstdint>
#include <variant>

#include "arith/extended.h"

namespace arith {

// Quantity numbers, in the order of the fields Edit1 to Edit4.
enum Quantity : int {
  RollDiameter = 1,   // mm
  CoreDiameter = 2,   // mm
  FilmThickness = 3,  // um
  FilmLength = 4,     // m
};

// The extended value nearest to 3.14159265358979 (not pi to full precision).
inline constexpr Extended Pi14 = ext::FromBits(0x4000, 0xc90fdaa2216887de);

struct Solved {
  std::int32_t n;  // hundredths of the target's unit
  Extended v;   // n / 100, for FormatDecimal
};
struct Impossible {};
using SolveOutcome = std::variant<Solved, Impossible>;

// `target` is 1 to 4; a, b, c are the other three quantities in ascending
// quantity number. Raises EInvalidOp, EZeroDivide or EOverflow for the first
// faulting step; std::invalid_argument for a target outside 1 to 4.
SolveOutcome SolveRoll(int target, Extended a, Extended b, Extended c);

}  // namespace arith
