// SPDX-License-Identifier: MIT
// The hand-run form of the step-by-step identity test: CASES random operand
// pairs (each through every step) against the x87, bits and flags.
//   soft_extended_check CASES [SEED]
#include <cstdio>
#include <cstdlib>

#include "tests/arith/extended_identity.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soft_extended_check CASES [SEED]\n");
    return 2;
  }
  const unsigned long long cases = std::strtoull(argv[1], nullptr, 10);
  const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const arith::identity::Report report = arith::identity::RandomCases(seed, cases);
  for (const arith::identity::Difference& d : report.first) std::printf("%s\n", d.Describe().c_str());
  std::printf("%llu steps, %llu differences in bits or flags\n", static_cast<unsigned long long>(report.cases),
              static_cast<unsigned long long>(report.differences));
  return report.differences == 0 ? 0 : 1;
}
