// SPDX-License-Identifier: MIT
// The one dispatch of both windows: every control of the form description,
// clicked, does what its action says, and a failure reaches the fault box
// after the window has painted.
#include "calc/form_dispatch.h"

#include "arith/failures.h"
#include "calc/version_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace form = calc::form;

// Drives the dispatch with the controls of the form description and a real calculator, while a
// host and a window that only record take the platform's place. A click or key acts on the model,
// its outcome arrives in Paint and a failure in ReportFault. The tests then compare these records
// with the model's texts and colours.
struct RecordingHost : calc::FormHost {
  void ShowNotice(const std::string& text) override { notices.push_back(text); }
  void ReportFault(std::exception_ptr failure) noexcept override { faults.push_back(failure); }
  calc::SavedPosition LoadPosition() override { return {}; }
  void SavePosition(std::int32_t, std::int32_t) override {}

  std::vector<std::string> notices;
  std::vector<std::exception_ptr> faults;
};

struct RecordingWindow : calc::FormWindow {
  void Paint(const calc::Outcome& outcome) override { painted.push_back(outcome); }
  void RequestClose() override { ++closes; }

  std::vector<calc::Outcome> painted;
  int closes = 0;
};

// A calculator with core 76, film 25 and length 3000 typed in, and its
// dispatch.
struct Rig {
  // FormCreate makes field 1 the keypad's target, and field 1 is left blank. The keypad case needs
  // both: after one key, field 1 holds exactly that character.
  Rig() {
    model.FormCreate();
    for (int k = 1; k <= calc::Calculator::kFieldCount; ++k) model.SetText(k, "");
    model.SetText(2, "76");
    model.SetText(3, "25");
    model.SetText(4, "3000");
  }

  calc::Calculator model{'.'};
  RecordingHost host;
  RecordingWindow window;
  // Stays last: members are initialised in the order of their declaration, and this one is built
  // from the three above.
  calc::FormDispatch dispatch{model, host, window};
};

struct Dispatch : ::testing::Test, Rig {};

// Every control, by its action: none is left out and none can crash.
TEST_F(Dispatch, EveryControlRunsItsAction) {
  for (const form::Control& c : form::kControls) {
    SCOPED_TRACE(std::string(c.name));
    // A new rig for each control, because a click changes texts, colours and the target field that
    // the next control would start from.
    Rig fresh;
    fresh.dispatch.Click(c);
    const int painted = static_cast<int>(fresh.window.painted.size());
    const int notices = static_cast<int>(fresh.host.notices.size());
    EXPECT_TRUE(fresh.host.faults.empty());
    switch (c.action.kind) {
      case form::ActionKind::kNone:
        // None of these counts can be negative, so a sum of 0 means that each is 0.
        EXPECT_EQ(painted + notices + fresh.window.closes, 0);
        break;
      case form::ActionKind::kExit:
        EXPECT_EQ(fresh.window.closes, 1);
        EXPECT_EQ(painted + notices, 0);
        break;
      case form::ActionKind::kVersion:
        ASSERT_EQ(notices, 1);
        EXPECT_EQ(fresh.host.notices[0], calc::kVersionText);
        EXPECT_EQ(painted + fresh.window.closes, 0);
        break;
      case form::ActionKind::kCompute:
        ASSERT_EQ(painted, 1);
        // With field 1 blank, solving for field 3 writes the field message, which also counts as a
        // changed text and turns the target white.
        EXPECT_TRUE(fresh.window.painted[0].TextChanged(c.action.field));
        EXPECT_EQ(fresh.model.Colour(c.action.field), calc::FieldColour::clWhite);
        break;
      case form::ActionKind::kFieldClick:
        ASSERT_EQ(painted, 1);
        EXPECT_EQ(fresh.model.Text(c.action.field), "");
        EXPECT_EQ(fresh.model.fieldno, c.action.field);
        break;
      case form::ActionKind::kKeypad:
        ASSERT_EQ(painted, 1);
        EXPECT_EQ(fresh.model.Text(1), std::string(1, c.action.character));
        break;
      case form::ActionKind::kAllClear:
        ASSERT_EQ(painted, 1);
        for (int k = 1; k <= calc::Calculator::kFieldCount; ++k) EXPECT_EQ(fresh.model.Text(k), "");
        EXPECT_EQ(fresh.window.painted[0].focus, 1);
        break;
    }
  }
}

TEST_F(Dispatch, AFaultIsPaintedThenReported) {
  model.SetText(1, "318.23");
  model.SetText(3, "0");
  dispatch.Click(form::ControlOf("Button4"));  // the length: a division by a thickness of 0
  ASSERT_EQ(window.painted.size(), 1u);
  EXPECT_TRUE(window.painted[0].colours);
  ASSERT_EQ(host.faults.size(), 1u);
  EXPECT_THROW(std::rethrow_exception(host.faults[0]), arith::EZeroDivide);
  EXPECT_EQ(model.Text(4), "3000");
}

TEST_F(Dispatch, EnterInEachFieldMovesAlongTheRing) {
  for (const form::Control& c : form::kControls) {
    if (c.kind != form::ControlKind::Field) continue;
    // One window serves the whole loop, so earlier paints are dropped to keep indexes 0 and 1 for
    // this field's two keys.
    window.painted.clear();
    dispatch.KeyPress(c, 13);
    dispatch.KeyPress(c, U'7');
    ASSERT_EQ(window.painted.size(), 2u) << c.name;
    EXPECT_EQ(window.painted[0].focus, calc::Calculator::NextInRing(c.action.field)) << c.name;
    // A key other than Enter is still painted, but its focus of 0 names no field to move to.
    EXPECT_EQ(window.painted[1].focus, 0) << c.name;
  }
}

TEST_F(Dispatch, ActivationResetsTheColours) {
  dispatch.Click(form::ControlOf("Button1"));
  dispatch.Activate();
  // The first paint belongs to the compute, which turned field 1 white, the second to the
  // activation.
  ASSERT_EQ(window.painted.size(), 2u);
  EXPECT_TRUE(window.painted[1].colours);
  EXPECT_EQ(model.Colour(1), calc::FieldColour::clSilver);
}

}  // namespace
