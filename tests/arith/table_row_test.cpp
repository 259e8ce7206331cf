// SPDX-License-Identifier: MIT
// A table row in one piece gives what the one-shot functions give step by
// step (RangeValue, ToBaseUnit, NetWeight, the weight's derived quantity,
// the plies, SolveRoll, FromBaseUnit, RoundToDecimals, ComputeRollFigures),
// to the bit; and a row that faults raises the fault of its first faulting
// step, keeping what the steps before it gave.
#include "arith/table_row.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "arith/failures.h"
#include "arith/film_weight.h"
#include "arith/fp_env.h"
#include "arith/roll_solver.h"
#include "arith/value_range.h"
#include "rollcalc/column_figure.h"
#include "rollcalc/columns.h"

namespace arith {
namespace {

[[maybe_unused]] bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

bool Same(const std::optional<Rounded>& a, const std::optional<Rounded>& b) {
  return a.has_value() == b.has_value() && (!a || (a->n == b->n && a->decimals == b->decimals));
}

// The row, one public function per step, in the row's order.
RowValues StepByStep(const RowPlan& p, std::uint32_t i) {
  RowValues out;
  std::array<Extended, kFilmWeight + 1> q = p.base;
  if (p.range != 0) {
    const long double v = RangeValue(p.from, p.step, i);
    out.range_value = v;
    q[static_cast<std::size_t>(p.range)] = ToBaseUnit(v, *p.range_unit);
  }
  FigureInputs in = p.figures;
  if (p.derived != 0) {
    const long double net = NetWeight(q[kFilmWeight], p.tare);
    in.weight = net;
    const Rounded d =
        p.derived == FilmLength
            ? LengthFromWeight(net, *in.width, q[FilmThickness], *in.density, in.plies)
            : ThicknessFromWeight(net, *in.width, q[FilmLength], *in.density, in.plies);
    out.derived = d;
    q[static_cast<std::size_t>(p.derived)] = RoundedValue(d);
    if (p.derived_unit != nullptr) {
      out.derived = RoundToDecimals(FromBaseUnit(RoundedValue(d), *p.derived_unit),
                                    p.derived_unit->decimals);
    }
  }
  std::array<long double, 5> g{0, q[1], q[2], q[3], q[4]};
  if (in.plies != 1) {
    const int n = p.target == FilmThickness ? FilmLength : FilmThickness;
    volatile long double scaled = g[static_cast<std::size_t>(n)] * in.plies;  // one rounded step
    g[static_cast<std::size_t>(n)] = scaled;
  }
  std::array<long double, 3> known{};
  for (std::size_t k = 0, n = 1; n <= 4; ++n) {
    if (n != static_cast<std::size_t>(p.target)) known[k++] = g[n];
  }
  const SolveOutcome outcome = SolveRoll(p.target, known[0], known[1], known[2]);
  const Solved* solved = std::get_if<Solved>(&outcome);
  if (solved == nullptr) return out;
  out.solved = true;
  q[static_cast<std::size_t>(p.target)] = solved->v;
  out.answer = p.answer_unit == nullptr ? Rounded{solved->n, 2}
                                        : RoundToDecimals(FromBaseUnit(solved->v, *p.answer_unit),
                                                          p.answer_unit->decimals);
  if (p.with_figures) out.figures = ComputeRollFigures({q[1], q[2], q[3], q[4]}, in);
  return out;
}

void ExpectSameValues(const RowValues& row, const RowValues& expected) {
  EXPECT_EQ(row.range_value.has_value(), expected.range_value.has_value());
  if (row.range_value && expected.range_value) {
    EXPECT_TRUE(SameBits(*row.range_value, *expected.range_value));
  }
  EXPECT_TRUE(Same(row.derived, expected.derived));
  ASSERT_EQ(row.solved, expected.solved);
  if (!row.solved) return;
  EXPECT_TRUE(Same(row.answer, expected.answer));
  // Every figure a record can show, by the column table: a figure added
  // there is compared here too.
  for (const rollcalc::Column& column : rollcalc::kColumns) {
    EXPECT_TRUE(Same(rollcalc::FigureOf(column.value, row.figures), rollcalc::FigureOf(column.value, expected.figures)))
        << column.name;
  }
}

// The message of the fault a call raises, or "" when it raises none.
template <class Call>
std::string FaultOf(Call call) {
  try {
    call();
  } catch (const Exception& failure) {
    return failure.Message();
  }
  return "";
}

const Unit& UnitOf(UnitKind kind, std::string_view name) { return *FindUnit(kind, name); }

RowPlan Plan(int target, int range, long double from, long double step, const Unit& unit) {
  RowPlan p;
  p.target = target;
  p.range = range;
  p.from = from;
  p.step = step;
  p.range_unit = &unit;
  p.with_figures = true;
  return p;
}

struct RowCase {
  const char* name;
  RowPlan plan;
  std::uint32_t rows;  // rows 0 to rows - 1 are compared
};

std::vector<RowCase> Cases() {
  const Unit& m = UnitOf(UnitKind::Length, "m");
  const Unit& ft = UnitOf(UnitKind::Length, "ft");
  const Unit& kg = UnitOf(UnitKind::Weight, "kg");
  const Unit& lb = UnitOf(UnitKind::Weight, "lb");
  const Unit& mm = UnitOf(UnitKind::Diameter, "mm");
  const Unit& in = UnitOf(UnitKind::Diameter, "in");
  std::vector<RowCase> cases;

  // A planner's table: the roll by length, every figure.
  RowPlan lengths = Plan(RollDiameter, FilmLength, 1, 1, m);
  lengths.base[CoreDiameter] = 76;
  lengths.base[FilmThickness] = 25;
  lengths.figures = {1000, 1.39L, 300, std::nullopt, 1};
  cases.push_back({"RollByLength", lengths, 5000});

  // Lengths in feet, the answer in inches, lay-flat tubing of 2 plies.
  RowPlan feet = Plan(RollDiameter, FilmLength, 0.5L, 0.7L, ft);
  feet.base[CoreDiameter] = 76.2L;
  feet.base[FilmThickness] = 25.4L;
  feet.answer_unit = &UnitOf(UnitKind::Diameter, "in");
  feet.figures = {1016, 0.92L, std::nullopt, std::nullopt, 2};
  cases.push_back({"FeetInchesPlies", feet, 3000});

  // The thickness solved, 3 plies: the length counts three times.
  RowPlan gauge = Plan(FilmThickness, RollDiameter, 80, 0.37L, mm);
  gauge.base[CoreDiameter] = 76;
  gauge.base[FilmLength] = 3000;
  gauge.answer_unit = &UnitOf(UnitKind::Thickness, "mil");
  gauge.figures = {500, 0.92L, 120, std::nullopt, 3};
  cases.push_back({"GaugeByRoll", gauge, 3000});

  // The length from the weight on the scale, less the core.
  RowPlan weights = Plan(RollDiameter, kFilmWeight, 1.3L, 0.1L, kg);
  weights.derived = FilmLength;
  weights.base[CoreDiameter] = 76;
  weights.base[FilmThickness] = 25;
  weights.tare = 1.2L;
  weights.figures = {1000, 1.39L, 300, std::nullopt, 1};
  cases.push_back({"LengthFromWeight", weights, 2000});

  // The same shown in feet, the film's weight in pounds.
  RowPlan shown = weights;
  shown.derived_unit = &ft;
  shown.figures.weight_unit = &lb;
  cases.push_back({"LengthInFeetWeightInPounds", shown, 2000});

  // The thickness from the weight in pounds, two plies, the core solved.
  RowPlan pounds = Plan(CoreDiameter, kFilmWeight, 10, 2.5L, lb);
  pounds.derived = FilmThickness;
  pounds.base[RollDiameter] = 400;
  pounds.base[FilmLength] = 3000;
  pounds.figures = {1000, 0.92L, std::nullopt, std::nullopt, 2};
  cases.push_back({"ThicknessFromPounds", pounds, 2000});

  // Cores in inches past the roll: rows without a solution among others.
  RowPlan cores = Plan(FilmLength, CoreDiameter, 10, 0.25L, in);
  cores.base[RollDiameter] = 318.23L;
  cores.base[FilmThickness] = 25;
  cores.with_figures = false;
  cases.push_back({"CoresPastTheRoll", cores, 100});
  return cases;
}

class TableRowTest : public ::testing::Test {
 protected:
  void SetUp() override { SetupFloatingPoint(); }
};

TEST_F(TableRowTest, EqualsTheStepsOneByOne) {
  for (const RowCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    RowValues row;
    for (std::uint32_t i = 0; i < c.rows; ++i) {
      SCOPED_TRACE(i);
      ComputeTableRow(c.plan, i, row);  // the same values object, row after row
      ExpectSameValues(row, StepByStep(c.plan, i));
      if (HasFailure()) return;
    }
  }
}

TEST_F(TableRowTest, CoresPastTheRollHaveNoSolution) {
  const RowPlan plan = Cases().back().plan;
  RowValues row;
  ComputeTableRow(plan, 0, row);  // a 10 in core: 254 mm, inside the roll
  EXPECT_TRUE(row.solved);
  ComputeTableRow(plan, 99, row);  // 34.75 in: 882.65 mm, past the roll
  EXPECT_FALSE(row.solved);
  EXPECT_TRUE(row.range_value.has_value());
}

struct FaultCase {
  const char* name;
  RowPlan plan;
  std::uint32_t row;
  std::string fault;  // the message the first faulting step raises
  bool range_value;   // reached before the fault
  bool derived;
};

TEST_F(TableRowTest, AFaultIsTheFirstFaultingStepsAndKeepsWhatCameBefore) {
  const Unit& m = UnitOf(UnitKind::Length, "m");
  const Unit& kg = UnitOf(UnitKind::Weight, "kg");
  std::vector<FaultCase> cases;

  // The range's value itself overflows in row 1: 1e4932 + 1 × 1e4932.
  RowPlan huge = Plan(RollDiameter, FilmLength, 1e4932L, 1e4932L, m);
  huge.base[CoreDiameter] = 76;
  huge.base[FilmThickness] = 25;
  cases.push_back({"RangeOverflows", huge, 1, EOverflow().Message(), false, false});

  // A zero thickness: the length's t × 4 ÷ 1000 is 0, the division by it
  // faults in the solve.
  RowPlan zero = Plan(FilmLength, RollDiameter, 318.23L, 1, UnitOf(UnitKind::Diameter, "mm"));
  zero.base[CoreDiameter] = 76;
  zero.base[FilmThickness] = 0;
  cases.push_back({"ZeroThickness", zero, 0, EZeroDivide().Message(), true, false});

  // The solve is fine, the run time's division by a zero speed is not.
  RowPlan still = Plan(RollDiameter, FilmLength, 3000, 1, m);
  still.base[CoreDiameter] = 76;
  still.base[FilmThickness] = 25;
  still.figures = {1000, std::nullopt, 0, std::nullopt, 1};
  cases.push_back({"ZeroSpeed", still, 0, EZeroDivide().Message(), true, false});

  // The weight derives a length (10^16 kg of a film of density 10^12:
  // 400 km) and the roll is solved; the figures' weight then fails its
  // rounding to grams, 10^19 being beyond the int64 range.
  RowPlan heavy = Plan(RollDiameter, kFilmWeight, 1e16L, 1, kg);
  heavy.derived = FilmLength;
  heavy.base[CoreDiameter] = 76;
  heavy.base[FilmThickness] = 25;
  heavy.figures = {1000, 1e12L, std::nullopt, std::nullopt, 1};
  cases.push_back({"WeightBeyondGrams", heavy, 0, EInvalidOp().Message(), true, true});

  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FaultOf([&] { StepByStep(c.plan, c.row); }), c.fault);  // the case is what it says
    RowValues row;
    row.range_value = 1;  // left from an earlier row
    row.derived = Rounded{1, 2};
    EXPECT_EQ(FaultOf([&] { ComputeTableRow(c.plan, c.row, row); }), c.fault);
    EXPECT_EQ(row.range_value.has_value(), c.range_value);
    EXPECT_EQ(row.derived.has_value(), c.derived);
    EXPECT_EQ(CurrentControlWord(), kControlWord);
    // The next row starts clean.
    RowPlan fine = c.plan;
    fine.figures.speed.reset();
    fine.from = fine.range == kFilmWeight ? 2 : 300;
    fine.figures.density = fine.figures.density ? std::optional(1.39L) : std::nullopt;
    fine.step = 1;
    fine.base[FilmThickness] = 25;
    EXPECT_EQ(FaultOf([&] { ComputeTableRow(fine, 0, row); }), "");
  }
}

}  // namespace
}  // namespace arith
