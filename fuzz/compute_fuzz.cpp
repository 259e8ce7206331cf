// SPDX-License-Identifier: MIT
// A compute action on any three field texts and a target. The input is the
// target byte (1 + byte % 4) followed by the texts, separated by '\n' (a byte
// a line edit cannot hold); missing texts are empty, and a fourth separator
// belongs to the third text. Properties: the outcome is a number text, no
// number, or one of the three arithmetic faults; after a fault the unit is
// clean, so the next compute of 76, 25, 3000 still gives 318.23.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arith/decimal_text.h"
#include "arith/failures.h"
#include "arith/field_compute.h"
#include "arith/fp_env.h"
#include "fuzz_check.h"

namespace {

std::array<std::string_view, 3> SplitTexts(std::string_view rest) {
  std::array<std::string_view, 3> texts;
  for (std::size_t i = 0; i < 2; ++i) {
    const std::size_t cut = rest.find('\n');
    if (cut == std::string_view::npos) {
      texts[i] = rest;
      return texts;
    }
    texts[i] = rest.substr(0, cut);
    rest.remove_prefix(cut + 1);
  }
  texts[2] = rest;
  return texts;
}

// A result is the plain decimal of hundredths: an optional "-", digits and
// at most one mark.
bool IsPlainDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  int marks = 0;
  for (char c : text) {
    if (c == '.') ++marks;
    else if (c < '0' || c > '9') return false;
  }
  return marks <= 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  arith::SetupFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int target = 1 + data[0] % 4;
  const std::array<std::string_view, 3> texts =
      SplitTexts(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

  bool faulted = false;
  try {
    const std::optional<std::string> result = arith::ComputeFieldText(target, texts, '.');
    if (result) {
      FUZZ_CHECK(IsPlainDecimal(*result));
      (void)arith::ParseDecimal(*result, '.');  // an EConvertError here is a finding
    }
  } catch (const arith::EInvalidOp&) {
    faulted = true;
  } catch (const arith::EZeroDivide&) {
    faulted = true;
  } catch (const arith::EOverflow&) {
    faulted = true;
  } catch (...) {
    FUZZ_CHECK(!"ComputeFieldText raised something other than an arithmetic fault");
  }
  FUZZ_CHECK(arith::CurrentControlWord() == arith::kControlWord);
  if (faulted) {
    const std::optional<std::string> next =
        arith::ComputeFieldText(1, {std::string_view("76"), "25", "3000"}, '.');
    FUZZ_CHECK(next && *next == "318.23");
  }
  return 0;
}
