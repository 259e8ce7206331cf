// SPDX-License-Identifier: MIT
// Table-driven process cases of rollcalc: arguments in; exit status,
// standard output and standard error out (OutputCase, for the positional
// and the named form), or a named form's usage error with its reason
// (ReasonCase). The TEST_P bodies are in named_test.cpp; any test file
// instantiates them with its own cases.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace rollcalc_test {

struct OutputCase {
  const char* name;
  std::vector<std::string> args;
  int exit_code;
  std::string out;
  std::string err;  // compared in full
};

// Exit status 2, nothing on standard output, and on standard error
// "rollcalc: REASON" followed by the usage.
struct ReasonCase {
  const char* name;
  std::vector<std::string> args;
  std::string reason;
};

inline void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class RollcalcOutput : public testing::TestWithParam<OutputCase> {};
class NamedFormReason : public testing::TestWithParam<ReasonCase> {};

struct CaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};

}  // namespace rollcalc_test
