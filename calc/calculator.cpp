// SPDX-License-Identifier: MIT
#include "calc/calculator.h"

#include "arith/field_compute.h"

#include <optional>
#include <stdexcept>

namespace calc {

// Holds the calculator's state and runs each user action on it, returning an Outcome that says
// what to repaint. Perform dispatches a control's action; computing, clicking a field and clearing
// all begin with datareset, while keypad keys leave colours and errmsg alone. The decimal mark
// given here serves both the solver's parsing and the keypad's point key.
Calculator::Calculator(char decimalMark) : decimalMark_(decimalMark) {}

Calculator::Field& Calculator::At(int k) {
  if (k < 1 || k > kFieldCount) throw std::out_of_range("calc::Calculator: field must be 1 to 4");
  return fields_[static_cast<std::size_t>(k - 1)];
}

const Calculator::Field& Calculator::At(int k) const {
  // The other overload only finds the element and writes nothing, so casting const away here
  // changes no state.
  return const_cast<Calculator*>(this)->At(k);
}

const std::string& Calculator::Text(int k) const { return At(k).text; }
FieldColour Calculator::Colour(int k) const { return At(k).colour; }
void Calculator::SetText(int k, std::string text) { At(k).text = std::move(text); }

// Until this runs fieldno is 0, and KeypadKey ignores its keys.
void Calculator::FormCreate() { fieldno = 1; }

Outcome Calculator::FormActivate() { return datareset(); }

Outcome Calculator::datareset() {
  errmsg.clear();
  for (Field& f : fields_) f.colour = FieldColour::clSilver;
  Outcome outcome;
  outcome.colours = true;
  return outcome;
}

// Solves for field k from the three other fields, read in ascending order.
// A fault ends it at once, with the target unchanged and all fields silver.
Outcome Calculator::Compute(int k) {
  // Looked up before datareset, so a field number out of range throws with nothing yet changed.
  Field& target = At(k);
  Outcome outcome = datareset();
  std::array<std::string_view, 3> texts;
  auto text = texts.begin();
  for (int other = 1; other <= kFieldCount; ++other) {
    // For k = 2 this collects fields 1, 3 and 4. The views point into the fields' own strings, so
    // no text may change until ComputeFieldText has returned.
    if (other != k) *text++ = At(other).text;
  }
  std::optional<std::string> result;
  try {
    result = arith::ComputeFieldText(k, texts, decimalMark_);
  } catch (...) {
    // The outcome already has colours set by datareset and no text bit, so the window repaints the
    // silver fields and leaves the texts.
    outcome.failure = std::current_exception();
    return outcome;
  }
  if (result) {
    target.text = std::move(*result);
  } else {
    errmsg = kFieldMessage;
    target.text = errmsg;
  }
  target.colour = FieldColour::clWhite;
  outcome.texts.set(static_cast<std::size_t>(k - 1));
  return outcome;
}

Outcome Calculator::FieldClick(int k) {
  Field& clicked = At(k);
  Outcome outcome = datareset();
  clicked.text.clear();
  fieldno = k;
  outcome.texts.set(static_cast<std::size_t>(k - 1));
  return outcome;
}

Outcome Calculator::AllClear() {
  Outcome outcome = datareset();
  for (Field& f : fields_) f.text.clear();
  fieldno = 1;
  outcome.texts.set();
  outcome.focus = 1;
  return outcome;
}

// The keypad types into the field clicked last, always at the end; its
// decimal point key types the mark that the field texts are read with.
Outcome Calculator::KeypadKey(char c) {
  Outcome outcome;
  if (fieldno < 1 || fieldno > kFieldCount) return outcome;
  // The conditional is evaluated first and its result appended: with a comma as the mark, the '.'
  // key adds ',' and '7' adds '7'.
  At(fieldno).text += c == form::kDecimalPointKey ? decimalMark_ : c;
  outcome.texts.set(static_cast<std::size_t>(fieldno - 1));
  return outcome;
}

Outcome Calculator::KeyPress(int k, char32_t key) {
  Outcome outcome;
  if (key == 13) outcome.focus = NextInRing(k);
  return outcome;
}

Outcome Calculator::Perform(const form::Action& action) {
  switch (action.kind) {
    case form::ActionKind::kCompute:
      return Compute(action.field);
    case form::ActionKind::kFieldClick:
      return FieldClick(action.field);
    case form::ActionKind::kKeypad:
      return KeypadKey(action.character);
    case form::ActionKind::kAllClear:
      return AllClear();
    case form::ActionKind::kNone:
    case form::ActionKind::kExit:
    case form::ActionKind::kVersion:
      break;
  }
  return {};
}

// The remainder wraps the last field: 3 gives 4, and 4 gives 0 + 1 = 1.
int Calculator::NextInRing(int k) { return k % kFieldCount + 1; }

}  // namespace calc
