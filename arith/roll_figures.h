// SPDX-License-Identifier: MIT
// Figures of a roll beyond the four quantities: wraps, film area, film
// weight and run time, each from the quantities in base units by a fixed
// order of rounded extended steps, then rounded to a fixed number of
// decimals.
#pragma once

#include <cstdint>
#include <optional>

#include "arith/extended.h"

namespace arith {

// A value rounded to a number of decimals: n ÷ 10^decimals.
struct Rounded {
  std::int64_t n;
  int decimals;
};

// x × 10^decimals (one rounded multiplication), rounded to the nearest
// integer, ties to even. Beyond the int64 range it raises EInvalidOp.
Rounded RoundToDecimals(Extended x, int decimals);

// The four quantities in mm, mm, um and m, as the solver took or gave them.
struct RollQuantities {
  Extended roll, core, thickness, length;
};

// v = n ÷ 10^decimals, one rounded division (exact for whole numbers).
Extended RoundedValue(Rounded value);

// The optional inputs of the figures, in base units.
struct FigureInputs {
  std::optional<Extended> width;    // mm
  std::optional<Extended> density;  // g/cm3; needs width
  std::optional<Extended> speed;    // m/min
  // The film's weight when it was given (net of the core): the weight
  // figure is then this value, not one computed from the length.
  std::optional<Extended> weight;   // kg
  // Plies of film in each wrap (lay-flat tubing 2); the thickness is one
  // ply's.
  int plies = 1;
};

inline constexpr int kWrapsDecimals = 1;
inline constexpr int kAreaDecimals = 2;    // m²
inline constexpr int kWeightDecimals = 3;  // kg
inline constexpr int kRunTimeDecimals = 2; // min

struct RollFigures {
  Rounded wraps;                    // (D − d) ÷ 2Nt
  std::optional<Rounded> area;      // m², with width
  std::optional<Rounded> weight;    // kg, with width and density
  std::optional<Rounded> run_time;  // min, with speed
};

// The steps, in this order; the first faulting step raises its fault
// (EInvalidOp, EZeroDivide, EOverflow) and no later step runs:
//   wraps:    g ← D − d; g ← g × 1000; w ← t × 2; w ← w × N; wraps ← g ÷ w
//   area:     p ← L × W; area ← p ÷ 1000 (the web's area: length × width)
//   weight:   m ← p × t; m ← m × ρ; m ← m × N; m ← m ÷ 1000000
//             (or the given weight, with no step)
//   run time: r ← L ÷ speed
// with N the plies (× 1 is exact, so one ply gives the one-ply steps' bits)
// each figure then rounded by RoundToDecimals to its decimals above.
RollFigures ComputeRollFigures(const RollQuantities& q, const FigureInputs& in);

}  // namespace arith
