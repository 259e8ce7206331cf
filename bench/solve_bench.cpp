// SPDX-License-Identifier: MIT
// SolveRoll for each target beside the same formula as one plain long
// double expression with no fault checks: the price of the checked steps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <variant>

#include "arith/roll_solver.h"

namespace {

struct Inputs {
  long double a, b, c;
};

// The worked examples of a 318 mm roll on a 76 mm core.
constexpr Inputs kInputs[] = {
    {},                      // unused: targets count from 1
    {76.0L, 25.0L, 3000.0L},     // 1: d, t, L
    {318.23L, 25.0L, 3000.0L},   // 2: D, t, L
    {318.23L, 76.0L, 3000.0L},   // 3: D, d, L
    {318.23L, 76.0L, 25.0L},     // 4: D, d, t
};

long double Hundredths(int target, long double a, long double b, long double c) {
  const long double pi = arith::Pi14;
  switch (target) {
    case 1: return sqrtl(c * b * 4 / pi + a * a) * 100;
    case 2: return sqrtl(a * a - c * b * 4 / pi) * 100;
    case 3: return (a * a - b * b) * pi / (c * 4 * 1000) * 1000 * 100;
    default: return (a * a - b * b) * pi / (c * 4 / 1000) * 100 / 1000;
  }
}

void BM_SolveRoll(benchmark::State& state) {
  const int target = static_cast<int>(state.range(0));
  Inputs in = kInputs[target];
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    arith::SolveOutcome outcome = arith::SolveRoll(target, in.a, in.b, in.c);
    benchmark::DoNotOptimize(outcome);
  }
}
BENCHMARK(BM_SolveRoll)->DenseRange(1, 4);

// Baseline: the formula unchecked, inlined, with the target known at
// compile time, then rounded to hundredths.
template <int kTarget>
void BM_UncheckedFormula(benchmark::State& state) {
  Inputs in = kInputs[kTarget];
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    long long n = llrintl(Hundredths(kTarget, in.a, in.b, in.c));
    long double v = static_cast<long double>(n) / 100;
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK_TEMPLATE(BM_UncheckedFormula, 1);
BENCHMARK_TEMPLATE(BM_UncheckedFormula, 2);
BENCHMARK_TEMPLATE(BM_UncheckedFormula, 3);
BENCHMARK_TEMPLATE(BM_UncheckedFormula, 4);

}  // namespace
