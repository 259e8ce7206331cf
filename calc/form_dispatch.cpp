// SPDX-License-Identifier: MIT
#include "calc/form_dispatch.h"

#include <exception>
#include <string>

#include "calc/fault_guard.h"
#include "calc/version_text.h"

namespace calc {

void FormDispatch::Click(const form::Control& control) noexcept {
  RunGuarded(host_, [&] { Run(control.action); });
}

void FormDispatch::KeyPress(const form::Control& control, char32_t key) noexcept {
  RunGuarded(host_, [&] { Paint(Calculator::KeyPress(control.action.field, key)); });
}

void FormDispatch::Activate() noexcept {
  RunGuarded(host_, [&] { Paint(model_.FormActivate()); });
}

// Every kind of action has its case: a new kind that no case handles is a
// warning, and an error in CI (-Werror).
void FormDispatch::Run(const form::Action& action) {
  switch (action.kind) {
    case form::ActionKind::kNone:
      return;
    case form::ActionKind::kExit:
      return window_.RequestClose();
    case form::ActionKind::kVersion:
      return host_.ShowNotice(std::string(kVersionText));
    case form::ActionKind::kCompute:
    case form::ActionKind::kFieldClick:
    case form::ActionKind::kKeypad:
    case form::ActionKind::kAllClear:
      return Paint(model_.Perform(action));
  }
}

// The window paints what changed first; the failure then goes to the fault
// box.
void FormDispatch::Paint(const Outcome& outcome) {
  window_.Paint(outcome);
  if (outcome.failure) std::rethrow_exception(outcome.failure);
}

}  // namespace calc
