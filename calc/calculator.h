// SPDX-License-Identifier: MIT
// The calculator without a window: the four fields' texts and colours, the
// keypad's target `fieldno` and the pending error text `errmsg`, and every
// action of the calculator on them. A window binds its controls' events to
// these actions and shows the state after each one; it reports every change
// that the user makes to a field's text by typing with SetText.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// The field message for inputs that are no numbers or admit no solution.
inline constexpr std::string_view kFieldMessage = "数値不正";

enum class FieldColour { clSilver, clWhite };

class Calculator {
 public:
  static constexpr int kFieldCount = 4;

  // `decimalMark` is the mark of the field texts (read once at start).
  explicit Calculator(char decimalMark);

  // Field k (1 to 4) holds quantity k.
  const std::string& Text(int k) const;
  FieldColour Colour(int k) const;
  // The user's own edit of field k (typing, pasting, deleting).
  void SetText(int k, std::string text);

  // The last step of the window's creation: the keypad types into field 1.
  void FormCreate();
  // The window's first activation.
  void FormActivate();
  // Empties errmsg and paints all four fields silver.
  void datareset();
  // The compute action of field k: the result or the field message into
  // field k, which turns white. An arithmetic fault (arith::EMathError)
  // leaves at once, with every field silver and field k's text unchanged.
  void Compute(int k);
  // A click on field k: it is emptied and becomes the keypad's target.
  void FieldClick(int k);
  // All clear: every field emptied, the keypad's target is field 1 (the
  // window then moves the focus to field 1).
  void AllClear();
  // A keypad key: `c` appended to field fieldno.
  void KeypadKey(char c);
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

}  // namespace calc
