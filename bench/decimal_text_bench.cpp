// SPDX-License-Identifier: MIT
// ParseDecimal and FormatDecimal on the texts and values the calculator
// sees, beside the C library's strtold and snprintf("%.15Lg").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "arith/decimal_text.h"
#include "arith/field_compute.h"

namespace {

// Times decimal parsing and formatting over fixed tables, where the range argument picks the table
// entry. The three parsers share this table, and FormatDecimal and snprintf share kHundredths, so
// their rows can be compared index by index. Labels are set before the timed loop, so making them
// costs no measured time.
const char* const kTexts[] = {"76", "318.23", "3000", "0.025", "25"};
// Five entries give 5, and DenseRange includes both its ends, hence the kTextCount - 1 in the
// registrations: arguments 0 to 4.
constexpr int kTextCount = sizeof kTexts / sizeof kTexts[0];

void BM_ParseDecimal(benchmark::State& state) {
  std::string_view text = kTexts[state.range(0)];
  state.SetLabel(std::string(text));
  for (auto _ : state) {
    // Makes the compiler treat the text as possibly changed, so the parse can be neither done
    // ahead of time nor moved out of the loop; the same call on the result keeps the parse from
    // being dropped as unused.
    benchmark::DoNotOptimize(text);
    long double x = arith::ParseDecimal(text, '.');
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_ParseDecimal)->DenseRange(0, kTextCount - 1);

void BM_TryParseDecimal(benchmark::State& state) {
  std::string_view text = kTexts[state.range(0)];
  state.SetLabel(std::string(text));
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    auto x = arith::TryParseDecimal(text, '.');
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_TryParseDecimal)->DenseRange(0, kTextCount - 1);

void BM_Strtold(benchmark::State& state) {
  const char* text = kTexts[state.range(0)];
  state.SetLabel(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    long double x = std::strtold(text, nullptr);
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_Strtold)->DenseRange(0, kTextCount - 1);

// Solver values n / 100 of a few magnitudes and shapes of fraction.
const int kHundredths[] = {31823, 7601, 2500, 300004, 50, -1, 2147483647};
constexpr int kValueCount = sizeof kHundredths / sizeof kHundredths[0];

long double SolverValue(int index) {
  // The cast must come before the division: 31823 / 100 in integers would give 318, not 318.23.
  return static_cast<long double>(kHundredths[index]) / 100;
}

void BM_FormatDecimal(benchmark::State& state) {
  long double v = SolverValue(static_cast<int>(state.range(0)));
  state.SetLabel(arith::FormatDecimal(v, '.'));
  for (auto _ : state) {
    benchmark::DoNotOptimize(v);
    std::string text = arith::FormatDecimal(v, '.');
    // Passing the character pointer makes the string's contents count as used, not just the string
    // object.
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatDecimal)->DenseRange(0, kValueCount - 1);

// Values beyond the solver's: these take the wide integer scaling.
const long double kGeneralValues[] = {1.0L / 3, 1.5e20L, 1e-300L, 1e4000L};
constexpr int kGeneralCount = sizeof kGeneralValues / sizeof kGeneralValues[0];

void BM_FormatDecimalGeneral(benchmark::State& state) {
  long double v = kGeneralValues[state.range(0)];
  state.SetLabel(arith::FormatDecimal(v, '.'));
  for (auto _ : state) {
    benchmark::DoNotOptimize(v);
    std::string text = arith::FormatDecimal(v, '.');
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatDecimalGeneral)->DenseRange(0, kGeneralCount - 1);

void BM_Snprintf(benchmark::State& state) {
  long double v = SolverValue(static_cast<int>(state.range(0)));
  char buffer[64];
  // This first call only fills the label; for 31823 it reads 318.23.
  std::snprintf(buffer, sizeof buffer, "%.15Lg", v);
  state.SetLabel(buffer);
  for (auto _ : state) {
    benchmark::DoNotOptimize(v);
    std::snprintf(buffer, sizeof buffer, "%.15Lg", v);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_Snprintf)->DenseRange(0, kValueCount - 1);

// The whole compute action without a window, as rollcalc --batch runs it
// for every line.
void BM_ComputeFieldText(benchmark::State& state) {
  // For target 1 these are fields 2, 3 and 4, in the ascending order in which Calculator::Compute
  // passes them.
  const std::array<std::string_view, 3> texts = {"76", "25", "3000"};
  for (auto _ : state) {
    auto text = arith::ComputeFieldText(1, texts, '.');
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ComputeFieldText);

}  // namespace
