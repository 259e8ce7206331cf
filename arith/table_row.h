// SPDX-License-Identifier: MIT
// The arithmetic of one row of a named compute or a table: the range's
// value, the film's net weight and the quantity it decides, the plies, the
// solve, the answer in its unit and the figures. A row's steps run back to
// back and the status is tested once for the whole row; only a row whose
// steps faulted runs them again with a test after each, so that its first
// faulting step raises its fault.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "arith/roll_figures.h"
#include "arith/units.h"

namespace arith {

// The film's weight, numbered after the solver's four quantities.
inline constexpr int kFilmWeight = 5;

// What is the same in every row.
struct RowPlan {
  int target = 0;   // the quantity solved, 1 to 4
  int derived = 0;  // the quantity the weight decides (3 or 4), or 0 without a weight
  int range = 0;    // the quantity that runs from row to row, 1 to kFilmWeight, or 0
  Extended from{}, step{};  // the range, in its unit
  const Unit* range_unit = nullptr;
  // The other quantities by number, in base units; the range's and the
  // solved ones are unused.
  std::array<Extended, kFilmWeight + 1> base{};
  Extended tare{};               // kg
  const Unit* answer_unit = nullptr;  // nullptr: the target's base unit
  bool with_figures = false;
  FigureInputs figures;  // its weight unused: a weight given is a quantity
};

// What the steps of a row reached, in their order.
struct RowValues {
  std::optional<Extended> range_value;  // in the range's unit
  std::optional<Rounded> derived;          // hundredths of its base unit
  bool solved = false;                     // false: the quantities have no solution
  Rounded answer{};                        // in the answer's unit
  RollFigures figures{};                   // with_figures, when solved
};

// The steps of row i (0 without a range), in this order:
//   range:   v ← i × STEP; v ← FROM + v; its quantity ← v × the unit's factor
//   weight:  net ← W − tare; the derived quantity by LengthFromWeight or
//            ThicknessFromWeight, rounded to hundredths; then its value
//            n ÷ 100, as if typed, for the solve
//   plies:   N × t for the geometry, or N × L when the thickness is solved
//   solve:   SolveRoll's steps; the answer in another unit: v ÷ factor,
//            rounded to the unit's decimals
//   figures: ComputeRollFigures' steps, with the net weight as the weight
// Raises the first faulting step's fault; `values` then holds what the
// steps before it gave.
void ComputeTableRow(const RowPlan& plan, std::uint32_t i, RowValues& values);

}  // namespace arith
