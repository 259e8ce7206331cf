// SPDX-License-Identifier: MIT
// The calculator without a window: the four fields' texts and colours, the
// keypad's target `fieldno` and the pending error text `errmsg`, and every
// action of the calculator on them. A window binds its controls' events to
// these actions and paints what each action's Outcome says changed; it
// reports every change of a field's text (the user's typing, or its own
// painting of the model's text, which changes nothing) with SetText.
#pragma once

#include "arith/failure_text.h"
#include "calc/form_description.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace calc {

// The field message for inputs that are no numbers or admit no solution
// (arith/failure_text.h).
using arith::kFieldMessage;

enum class FieldColour { clSilver, clWhite };

// What an action changed, for the window to paint: the fields whose text
// it wrote, whether it set the fields' colours, where the focus goes, and
// the failure that ended it (after the changes above), which the window
// hands to the fault box once it has painted.
struct Outcome {
  std::bitset<4> texts;   // bit k-1: field k's text
  bool colours = false;   // all four colours
  int focus = 0;          // the field that takes the focus; 0: not moved
  std::exception_ptr failure;

  bool TextChanged(int k) const { return texts.test(static_cast<std::size_t>(k - 1)); }
};

class Calculator {
 public:
  static constexpr int kFieldCount = 4;

  // `decimalMark` is the mark of the field texts (read once at start).
  explicit Calculator(char decimalMark);
  char DecimalMark() const { return decimalMark_; }

  // Field k (1 to 4) holds quantity k.
  const std::string& Text(int k) const;
  FieldColour Colour(int k) const;
  // The user's own edit of field k (typing, pasting, deleting).
  void SetText(int k, std::string text);

  // The last step of the window's creation: the keypad types into field 1.
  void FormCreate();
  // The window's first activation.
  Outcome FormActivate();
  // Empties errmsg and paints all four fields silver.
  Outcome datareset();
  // The compute action of field k: the result or the field message into
  // field k, which turns white. A failure of the solve (an arithmetic
  // fault) ends it at once, with every field silver and field k's text
  // unchanged; the outcome carries it.
  Outcome Compute(int k);
  // A click on field k: it is emptied and becomes the keypad's target.
  Outcome FieldClick(int k);
  // All clear: every field emptied, the keypad's target is field 1, the
  // focus to field 1.
  Outcome AllClear();
  // A keypad key: `c` appended to field fieldno; for the decimal point key
  // (form::kDecimalPointKey) the decimal mark of the field texts.
  Outcome KeypadKey(char c);
  // A character typed into field k (13 for Enter): Enter moves the focus to
  // the next field of the ring 1-2-3-4-1; the field then takes the
  // character as it takes any.
  static Outcome KeyPress(int k, char32_t key);
  // The model's part of a control's action (compute, field click, keypad,
  // all clear); exit and version are the window's.
  Outcome Perform(const form::Action& action);
  // The field that Enter in field k moves the focus to: 1-2-3-4-1.
  static int NextInRing(int k);

  std::int32_t fieldno = 0;
  std::string errmsg;

 private:
  struct Field {
    std::string text;
    FieldColour colour = FieldColour::clSilver;
  };
  Field& At(int k);
  const Field& At(int k) const;

  char decimalMark_;
  std::array<Field, kFieldCount> fields_;
};

static_assert(form::kFieldControls == Calculator::kFieldCount, "the form has one field for each quantity");

}  // namespace calc
