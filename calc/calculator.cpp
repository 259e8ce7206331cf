// SPDX-License-Identifier: MIT
#include "calc/calculator.h"

#include "arith/field_compute.h"

#include <optional>
#include <stdexcept>

namespace calc {

Calculator::Calculator(char decimalMark) : decimalMark_(decimalMark) {}

Calculator::Field& Calculator::At(int k) {
  if (k < 1 || k > kFieldCount) throw std::out_of_range("calc::Calculator: field must be 1 to 4");
  return fields_[static_cast<std::size_t>(k - 1)];
}

const Calculator::Field& Calculator::At(int k) const {
  return const_cast<Calculator*>(this)->At(k);
}

const std::string& Calculator::Text(int k) const { return At(k).text; }
FieldColour Calculator::Colour(int k) const { return At(k).colour; }
void Calculator::SetText(int k, std::string text) { At(k).text = std::move(text); }

void Calculator::FormCreate() { fieldno = 1; }

void Calculator::FormActivate() { datareset(); }

void Calculator::datareset() {
  errmsg.clear();
  for (Field& f : fields_) f.colour = FieldColour::clSilver;
}

// Solves for field k from the three other fields, read in ascending order.
// A fault leaves here at once, with the target unchanged and all fields
// silver.
void Calculator::Compute(int k) {
  Field& target = At(k);
  datareset();
  std::array<std::string_view, 3> texts;
  auto text = texts.begin();
  for (int other = 1; other <= kFieldCount; ++other) {
    if (other != k) *text++ = At(other).text;
  }
  std::optional<std::string> result = arith::ComputeFieldText(k, texts, decimalMark_);
  if (result) {
    target.text = std::move(*result);
  } else {
    errmsg = kFieldMessage;
    target.text = errmsg;
  }
  target.colour = FieldColour::clWhite;
}

void Calculator::FieldClick(int k) {
  Field& clicked = At(k);
  datareset();
  clicked.text.clear();
  fieldno = k;
}

void Calculator::AllClear() {
  datareset();
  for (Field& f : fields_) f.text.clear();
  fieldno = 1;
}

// The keypad types into the field clicked last, always at the end.
void Calculator::KeypadKey(char c) {
  if (fieldno < 1 || fieldno > kFieldCount) return;
  At(fieldno).text += c;
}

int Calculator::NextInRing(int k) { return k % kFieldCount + 1; }

}  // namespace calc
