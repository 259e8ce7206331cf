// SPDX-License-Identifier: MIT
// The relation pi * (D^2 - d^2) / 4 = L * t between roll diameter D (mm),
// core diameter d (mm), film thickness t (um) and film length L (m), solved
// for any one of them in a fixed order of rounded extended operations.
#pragma once

#include <cstdint>
#include <variant>

namespace arith {

// Quantity numbers, in the order of the fields Edit1 to Edit4.
enum Quantity : int {
  RollDiameter = 1,   // mm
  CoreDiameter = 2,   // mm
  FilmThickness = 3,  // um
  FilmLength = 4,     // m
};

// The extended value nearest to 3.14159265358979 (not pi to full precision).
extern const long double Pi14;

struct Solved {
  std::int32_t n;  // hundredths of the target's unit
  long double v;   // n / 100, for FormatDecimal
};
struct Impossible {};
using SolveOutcome = std::variant<Solved, Impossible>;

// `target` is 1 to 4; a, b, c are the other three quantities in ascending
// quantity number. Raises EInvalidOp, EZeroDivide or EOverflow for the first
// faulting step; std::invalid_argument for a target outside 1 to 4.
SolveOutcome SolveRoll(int target, long double a, long double b, long double c);

}  // namespace arith
