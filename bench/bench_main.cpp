// SPDX-License-Identifier: MIT
// Runs the benchmarks in the calculator's floating-point environment.
#include <benchmark/benchmark.h>

#include "arith/fp_env.h"

int main(int argc, char** argv) {
  arith::SetupFloatingPoint();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
