// SPDX-License-Identifier: MIT
// The program's arithmetic on random cases, every value as its bits: the
// parsed texts, SolveRoll's outcome, ComputeFieldText's text and a table
// row of random plans (every target, weight, range, plies, unit, and every
// figure of rollcalc's columns).
// Two builds whose outputs are the same bytes computed the same bits; the
// tests compare the software backend's with the x87's.
//   arith_program_bits CASES [SEED]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "arith/decimal_text.h"
#include "arith/extended.h"
#include "arith/failures.h"
#include "arith/field_compute.h"
#include "arith/fp_env.h"
#include "arith/roll_solver.h"
#include "arith/table_row.h"
#include "arith/units.h"
#include "rollcalc/column_figure.h"
#include "rollcalc/columns.h"

namespace {

using arith::Extended;

// Every draw comes from this one generator, whose sequence the C++ standard fixes, so a seed gives
// the same cases in any build. Adding, dropping or moving a draw changes all cases after it.
std::mt19937_64 rng;

// From 0 to n - 1; n must not be 0. A plain remainder, because the standard distributions may give
// different values in different libraries.
std::uint64_t Below(std::uint64_t n) { return rng() % n; }

void Put(Extended x) {
  const arith::ext::Bits b = arith::ext::BitsOf(x);
  std::printf(" %04x%016llx", b.sign_exponent, static_cast<unsigned long long>(b.significand));
}
void Put(const arith::Rounded& r) { std::printf(" %lld/%d", static_cast<long long>(r.n), r.decimals); }

// A decimal text about `scale`: mostly the calculator's own values, some
// far out (faults, denormals, overflows).
std::string Text(double low, double high) {
  // One text in 20 is far out, one is a whole number that may be negative, and the other 18 lie
  // about the given range.
  const std::uint64_t kind = Below(20);
  char text[64];
  // Each draw its own statement: the order of a call's arguments differs
  // between compilers, and the cases must be the same on every processor.
  if (kind == 0) {
    const auto whole = static_cast<unsigned long long>(Below(10));
    const auto fraction = static_cast<unsigned long long>(Below(1000));
    // From -4500 to 4499, within the extended range of about 1e±4932: the text itself still fits,
    // while a square or product of such values can overflow or underflow.
    const int exponent = static_cast<int>(Below(9000)) - 4500;
    std::snprintf(text, sizeof text, "%llu.%lluE%d", whole, fraction, exponent);
  } else if (kind == 1) {
    const char* sign = Below(2) ? "-" : "";
    const auto whole = static_cast<unsigned long long>(Below(1000));
    std::snprintf(text, sizeof text, "%s%llu", sign, whole);
  } else {
    // A value in [low, high) with 0 to 4 decimals, by integer digits only.
    const auto whole = static_cast<unsigned long long>(low + static_cast<double>(Below(1000000)) / 1000000.0 * (high - low));
    const int decimals = static_cast<int>(Below(5));
    unsigned long long fraction = Below(10000);
    // The fraction is cut to its decimals and padded with zeros: 1205 with 2 decimals gives 5,
    // written "05". With 0 decimals the text ends in ".0".
    std::snprintf(text, sizeof text, "%llu.%0*llu", whole, decimals == 0 ? 1 : decimals,
                  decimals == 0 ? 0 : fraction % (decimals == 1 ? 10 : decimals == 2 ? 100 : decimals == 3 ? 1000 : 10000));
  }
  return text;
}

// Bounds by quantity number: 1 roll diameter, 2 core, 3 thickness, 4 length, 5 weight. Entry 0
// only fills the place, as the numbers start at 1.
const double kLow[] = {0, 50, 20, 1, 1, 0.5};
const double kHigh[] = {0, 2000, 600, 500, 100000, 3000};

void SolveCase() {
  const int target = 1 + static_cast<int>(Below(4));
  std::string texts[3];
  // The three known quantities in rising order without the target, as SolveRoll takes them: for
  // target 3 the roll, the core and the length.
  for (int k = 0, q = 1; q <= 4; ++q) {
    if (q != target) texts[k++] = Text(kLow[q], kHigh[q]);
  }
  std::printf("solve %d %s %s %s:", target, texts[0].c_str(), texts[1].c_str(), texts[2].c_str());
  Extended x[3];
  bool numbers = true;
  for (int k = 0; k < 3; ++k) {
    const std::optional<Extended> v = arith::TryParseDecimal(texts[k], '.');
    if (!v) {
      numbers = false;
      break;
    }
    x[k] = *v;
    Put(x[k]);
  }
  try {
    if (numbers) {
      const arith::SolveOutcome outcome = arith::SolveRoll(target, x[0], x[1], x[2]);
      if (const auto* solved = std::get_if<arith::Solved>(&outcome)) {
        std::printf(" n=%d", solved->n);
        Put(solved->v);
        std::printf(" %s", arith::FormatDecimal(solved->v, '.').c_str());
      } else {
        std::printf(" impossible");
      }
    }
    // Runs even when a text did not parse, so the handling of such texts is compared too.
    const std::optional<std::string> text =
        arith::ComputeFieldText(target, {texts[0], texts[1], texts[2]}, '.');
    std::printf(" text=%s", text ? text->c_str() : "-");
  } catch (const arith::Exception& e) {
    // A fault in SolveRoll skips ComputeFieldText; the class name then ends the line.
    std::printf(" %s", e.ClassName());
  }
  std::printf("\n");
}

// Draws new texts until one parses, so a plan never holds a missing number.
Extended Parse(double low, double high) {
  for (;;) {
    if (const std::optional<Extended> v = arith::TryParseDecimal(Text(low, high), '.')) return *v;
  }
}

// Redraws until the kind fits, which gives each unit of that kind the same chance. It would not
// end for a kind without units.
const arith::Unit* AnyUnit(arith::UnitKind kind) {
  for (;;) {
    const auto units = arith::Units();
    const arith::Unit& u = units[Below(units.size())];
    if (u.kind == kind) return &u;
  }
}

void RowCase() {
  arith::RowPlan plan;
  plan.target = 1 + static_cast<int>(Below(4));
  // Only for targets 1 and 2: the weight yields the thickness or the length, which must not be the
  // target as well.
  const bool weight = plan.target <= 2 && Below(3) == 0;
  plan.derived = weight ? (Below(2) ? arith::FilmThickness : arith::FilmLength) : 0;
  plan.with_figures = Below(2) != 0;
  plan.figures.plies = 1 + static_cast<int>(Below(3));
  // Finding a quantity from a weight needs both width and density, so a weight plan always gets
  // the two.
  if (weight || Below(2)) plan.figures.width = Parse(10, 3000);
  if (weight || (plan.figures.width && Below(2))) plan.figures.density = Parse(0.5, 2);
  if (Below(2)) plan.figures.speed = Parse(1, 600);
  for (int q = 1; q <= arith::kFilmWeight; ++q) plan.base[static_cast<std::size_t>(q)] = Parse(kLow[q], kHigh[q]);
  if (weight) plan.tare = Parse(0, 2);
  static const arith::UnitKind kKinds[] = {arith::UnitKind::Diameter, arith::UnitKind::Diameter,
                                           arith::UnitKind::Diameter, arith::UnitKind::Thickness,
                                           arith::UnitKind::Length,   arith::UnitKind::Weight};
  if (Below(3) != 0) {
    int range;
    // The range may not run over the target or the derived quantity, and over the weight only in a
    // weight plan. For target 1 with the length derived, 2, 3 and 5 remain.
    do {
      range = 1 + static_cast<int>(Below(arith::kFilmWeight));
    } while (range == plan.target || range == plan.derived || (range == arith::kFilmWeight && !weight));
    plan.range = range;
    plan.range_unit = AnyUnit(kKinds[range]);
    plan.from = Parse(kLow[range], kHigh[range]);
    plan.step = Parse(0, 10);
  }
  if (Below(3) == 0) plan.answer_unit = AnyUnit(kKinds[plan.target]);
  const auto row = static_cast<std::uint32_t>(Below(1000));
  std::printf("row t%d d%d r%d i%u p%d:", plan.target, plan.derived, plan.range, row, plan.figures.plies);
  arith::RowValues values;
  try {
    arith::ComputeTableRow(plan, row, values);
  } catch (const arith::Exception& e) {
    std::printf(" %s", e.ClassName());
  }
  // Printed after a fault too, so the values reached before the faulting step are compared as
  // well.
  if (values.range_value) Put(*values.range_value);
  if (values.derived) Put(*values.derived);
  std::printf(values.solved ? " solved" : " unsolved");
  if (values.solved) {
    Put(values.answer);
    if (plan.with_figures) {
      for (const rollcalc::Column& column : rollcalc::kColumns) {
        if (const std::optional<arith::Rounded> figure = rollcalc::FigureOf(column.value, values.figures)) Put(*figure);
      }
    }
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: arith_program_bits CASES [SEED]\n");
    return 2;
  }
  arith::SetupFloatingPoint();
  const unsigned long long cases = std::strtoull(argv[1], nullptr, 10);
  // Without a SEED the seed is 22, so repeated runs print the same cases.
  rng.seed(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 22);
  for (unsigned long long i = 0; i < cases; ++i) {
    SolveCase();
    RowCase();
  }
  return 0;
}
