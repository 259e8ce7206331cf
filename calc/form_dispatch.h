// SPDX-License-Identifier: MIT
// The one dispatch of every window's events: a control's event runs the
// action the form description gives that control. The model's part goes to
// calc::Calculator, the version box and the position to the host, and the
// window paints the outcome and runs the close operation. Every entry runs
// in the fault guard: nothing it throws reaches the toolkit.
#pragma once

#include "calc/calculator.h"
#include "calc/form_description.h"
#include "calc/form_host.h"

namespace calc {

// What only a window can do for an action.
class FormWindow {
 public:
  virtual ~FormWindow() = default;
  // Paints the fields and the focus as `outcome` says (its failure is the
  // dispatch's to raise).
  virtual void Paint(const Outcome& outcome) = 0;
  // The one close operation.
  virtual void RequestClose() = 0;
};

class FormDispatch {
 public:
  FormDispatch(Calculator& model, FormHost& host, FormWindow& window) : model_(model), host_(host), window_(window) {}

  // The click of `control` (a button pressed, a field clicked): the action
  // the form description gives it.
  void Click(const form::Control& control) noexcept;
  // A character typed into the field `control` (13 for Enter).
  void KeyPress(const form::Control& control, char32_t key) noexcept;
  // The window's first activation.
  void Activate() noexcept;

 private:
  void Run(const form::Action& action);
  void Paint(const Outcome& outcome);

  Calculator& model_;
  FormHost& host_;
  FormWindow& window_;
};

}  // namespace calc
