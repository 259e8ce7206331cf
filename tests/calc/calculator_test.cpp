// SPDX-License-Identifier: MIT
// The calculator's actions on its plain state: texts in, texts, colours,
// fieldno and errmsg out.
#include "calc/calculator.h"

#include "calc/form_description.h"

#include "arith/failures.h"
#include "arith/fp_env.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using calc::Calculator;
using calc::FieldColour;

// The four fields' colours, one letter each: s silver, w white.
std::string Colours(const Calculator& c) {
  std::string letters;
  for (int k = 1; k <= Calculator::kFieldCount; ++k) {
    letters += c.Colour(k) == FieldColour::clWhite ? 'w' : 's';
  }
  return letters;
}

// A calculator after the window's creation and first activation, with the
// four texts typed into its fields.
Calculator Started(const std::array<const char*, 4>& texts, char mark = '.') {
  Calculator c(mark);
  c.FormCreate();
  c.FormActivate();
  for (int k = 1; k <= 4; ++k) c.SetText(k, texts[k - 1]);
  return c;
}

struct ComputeCase {
  const char* name;
  std::array<const char*, 4> texts;  // the target's own text is never read
  int target;
  const char* result;
  const char* errmsg;
};

const ComputeCase kComputeCases[] = {
    {"roll diameter", {"", "76", "25", "3000"}, 1, "318.23", ""},
    {"film length", {"318.23", "76", "25", "junk"}, 4, "3000.04", ""},
    {"all empty", {"", "", "", ""}, 2, "数値不正", "数値不正"},
    {"a text that is no number", {"318.23", "x", "abc", "3000"}, 2, "数値不正", "数値不正"},
    {"two decimal marks", {"99", "76", "2.5.", "3000"}, 1, "数値不正", "数値不正"},
    {"no thickness solves it", {"76", "76", "25", "1000"}, 3, "数値不正", "数値不正"},
    {"a left-over field message", {"", "数値不正", "25", "3000"}, 1, "数値不正", "数値不正"},
};

TEST(CalculatorCompute, ResultOrFieldMessageIntoTheWhiteTarget) {
  for (const ComputeCase& row : kComputeCases) {
    SCOPED_TRACE(row.name);
    Calculator c = Started(row.texts);
    c.Compute(row.target);
    EXPECT_EQ(c.Text(row.target), row.result);
    EXPECT_EQ(c.errmsg, row.errmsg);
    std::string colours = "ssss";
    colours[static_cast<std::size_t>(row.target - 1)] = 'w';
    EXPECT_EQ(Colours(c), colours);
    for (int k = 1; k <= 4; ++k) {
      if (k != row.target) {
        EXPECT_EQ(c.Text(k), row.texts[static_cast<std::size_t>(k - 1)]) << k;
      }
    }
    EXPECT_EQ(c.fieldno, 1) << "a compute action keeps the keypad's target";
  }
}

TEST(CalculatorCompute, ReadsTheMarkItWasGiven) {
  Calculator c = Started({"", "76", "25", "3000"}, ',');
  c.Compute(1);
  EXPECT_EQ(c.Text(1), "318,23");
  c.SetText(2, "76.5");
  c.Compute(1);
  EXPECT_EQ(c.Text(1), "数値不正");
}

TEST(CalculatorCompute, OnlyTheLastComputedFieldIsWhite) {
  Calculator c = Started({"", "76", "25", "3000"});
  c.Compute(1);
  c.Compute(4);
  EXPECT_EQ(Colours(c), "sssw");
}

TEST(CalculatorCompute, AFaultLeavesTheTargetAndEveryFieldSilver) {
  Calculator c = Started({"318.23", "76", "25", ""});
  c.Compute(4);
  const std::string before = c.Text(4);
  c.SetText(3, "0");  // film length over a thickness of 0
  const calc::Outcome fault = c.Compute(4);
  ASSERT_TRUE(fault.failure);
  EXPECT_THROW(std::rethrow_exception(fault.failure), arith::EZeroDivide);
  EXPECT_TRUE(fault.colours) << "the window paints every field grey";
  EXPECT_TRUE(fault.texts.none()) << "and writes no text";
  EXPECT_EQ(c.Text(4), before);
  EXPECT_EQ(Colours(c), "ssss");
  EXPECT_EQ(c.errmsg, "");
  EXPECT_EQ(arith::CurrentControlWord(), arith::kControlWord);
  c.SetText(3, "25");
  c.Compute(4);
  EXPECT_EQ(c.Text(4), before) << "the next calculation is normal again";
}

struct EntryCase {
  const char* name;
  void (*action)(Calculator&);
  std::array<const char*, 4> texts;
  int fieldno;
};

const EntryCase kEntryCases[] = {
    {"a click empties the field and makes it the target",
     [](Calculator& c) { c.FieldClick(3); }, {"1", "2", "", "4"}, 3},
    {"the keypad types at the end of the target",
     [](Calculator& c) { c.FieldClick(2); c.KeypadKey('7'); c.KeypadKey('.'); c.KeypadKey('5'); },
     {"1", "7.5", "3", "4"}, 2},
    {"the keypad types into field 1 after the start",
     [](Calculator& c) { c.KeypadKey('9'); }, {"19", "2", "3", "4"}, 1},
    {"typing does not move the keypad's target",
     [](Calculator& c) { c.FieldClick(4); c.SetText(2, "20"); c.KeypadKey('0'); },
     {"1", "20", "3", "0"}, 4},
    {"all clear empties every field and targets field 1",
     [](Calculator& c) { c.FieldClick(3); c.AllClear(); c.KeypadKey('5'); }, {"5", "", "", ""}, 1},
};

TEST(CalculatorEntry, TextsAndKeypadTarget) {
  for (const EntryCase& row : kEntryCases) {
    SCOPED_TRACE(row.name);
    Calculator c = Started({"1", "2", "3", "4"});
    row.action(c);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(c.Text(k), row.texts[static_cast<std::size_t>(k - 1)]) << k;
    EXPECT_EQ(c.fieldno, row.fieldno);
  }
}

// A click and all clear end the pending compute: errmsg empty, all silver.
TEST(CalculatorEntry, ClickAndAllClearReset) {
  const std::pair<const char*, void (*)(Calculator&)> actions[] = {
      {"click", [](Calculator& c) { c.FieldClick(4); }},
      {"all clear", [](Calculator& c) { c.AllClear(); }},
      {"activation", [](Calculator& c) { c.FormActivate(); }},
      {"datareset", [](Calculator& c) { c.datareset(); }},
  };
  for (const auto& [name, action] : actions) {
    SCOPED_TRACE(name);
    Calculator c = Started({"", "", "", ""});
    c.Compute(2);
    ASSERT_EQ(c.errmsg, "数値不正");
    action(c);
    EXPECT_EQ(c.errmsg, "");
    EXPECT_EQ(Colours(c), "ssss");
  }
}

TEST(CalculatorEntry, NoKeypadTargetBeforeTheWindowIsCreated) {
  Calculator c('.');
  EXPECT_EQ(c.fieldno, 0);
  c.KeypadKey('1');
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(c.Text(k), "") << k;
  c.FormCreate();
  EXPECT_EQ(c.fieldno, 1);
}

TEST(CalculatorEntry, EnterRingGoesOneTwoThreeFourOne) {
  const int next[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
  for (const auto& [k, expected] : next) EXPECT_EQ(Calculator::NextInRing(k), expected) << k;
}

TEST(CalculatorEntry, ANewCalculatorIsEmptyAndSilver) {
  const Calculator c('.');
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(c.Text(k), "") << k;
  EXPECT_EQ(Colours(c), "ssss");
  EXPECT_EQ(c.errmsg, "");
}

// What each action tells the window to paint: exactly the fields whose
// text it wrote, whether the colours were set, where the focus goes.
struct OutcomeCase {
  const char* name;
  calc::Outcome (*action)(Calculator&);
  const char* texts;  // one letter per field: t written, - not
  bool colours;
  int focus;
};

const OutcomeCase kOutcomeCases[] = {
    {"compute", [](Calculator& c) { return c.Compute(1); }, "t---", true, 0},
    {"compute with the field message", [](Calculator& c) { return c.Compute(3); }, "--t-", true, 0},
    {"field click", [](Calculator& c) { return c.FieldClick(2); }, "-t--", true, 0},
    {"keypad into the target", [](Calculator& c) { c.FieldClick(4); return c.KeypadKey('5'); }, "---t", false, 0},
    {"all clear", [](Calculator& c) { return c.AllClear(); }, "tttt", true, 1},
    {"activation", [](Calculator& c) { return c.FormActivate(); }, "----", true, 0},
    {"Enter in field 4", [](Calculator&) { return Calculator::KeyPress(4, 13); }, "----", false, 1},
    {"Enter in field 2", [](Calculator&) { return Calculator::KeyPress(2, 13); }, "----", false, 3},
    {"another key", [](Calculator&) { return Calculator::KeyPress(2, U'5'); }, "----", false, 0},
    {"the version button", [](Calculator& c) { return c.Perform(calc::form::ControlNamed("Button22")->action); },
     "----", false, 0},
};

TEST(CalculatorOutcome, SaysWhatTheWindowMustPaint) {
  for (const OutcomeCase& row : kOutcomeCases) {
    SCOPED_TRACE(row.name);
    Calculator c = Started({"", "76", "25", "3000"});
    const calc::Outcome outcome = row.action(c);
    std::string texts;
    for (int k = 1; k <= 4; ++k) texts += outcome.TextChanged(k) ? 't' : '-';
    EXPECT_EQ(texts, row.texts);
    EXPECT_EQ(outcome.colours, row.colours);
    EXPECT_EQ(outcome.focus, row.focus);
    EXPECT_FALSE(outcome.failure);
  }
}

// Each control's action in the form description runs the model's action:
// the keypad keys type their own character, the compute buttons solve
// their own field.
TEST(CalculatorOutcome, ControlsPerformTheirActions) {
  Calculator c = Started({"", "76", "25", "3000"});
  c.Perform(calc::form::ControlNamed("Button1")->action);
  EXPECT_EQ(c.Text(1), "318.23");
  c.Perform(calc::form::ControlNamed("Edit2")->action);
  for (const char* key : {"Button17", "Button21", "Button20", "Button11"}) {
    c.Perform(calc::form::ControlNamed(key)->action);
  }
  EXPECT_EQ(c.Text(2), "1.07");
  c.Perform(calc::form::ControlNamed("Button9")->action);
  EXPECT_EQ(c.Text(1) + c.Text(2) + c.Text(3) + c.Text(4), "");
}

// The keypad's 「・」 types the decimal mark the fields are read with, so
// that a number built on the keypad is a number in every locale: under a
// German locale the comma, which the compute action then reads.
struct DecimalKeyCase {
  char mark;
  const char* typed;   // Edit3 after 「２」「・」「５」
  const char* result;  // Edit1 from 76, that thickness and 3000 (rollcalc's)
};

const DecimalKeyCase kDecimalKeyCases[] = {
    {'.', "2.5", "123.8"},
    {',', "2,5", "123,8"},
};

TEST(CalculatorEntry, TheDecimalKeyTypesTheMarkInUse) {
  for (const DecimalKeyCase& row : kDecimalKeyCases) {
    SCOPED_TRACE(row.mark);
    Calculator c = Started({"", "76", "", "3000"}, row.mark);
    c.Perform(calc::form::ControlNamed("Edit3")->action);
    for (const char* key : {"Button18", "Button21", "Button15"}) c.Perform(calc::form::ControlNamed(key)->action);
    EXPECT_EQ(c.Text(3), row.typed);
    c.Compute(1);
    EXPECT_EQ(c.Text(1), row.result);
    EXPECT_EQ(c.errmsg, "");
  }
}

}  // namespace
