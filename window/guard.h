// SPDX-License-Identifier: MIT
// The fault guard around every event handler: nothing that a handler throws
// unwinds into the toolkit; the floating-point unit goes back to its start
// state and the failure goes to the fault box with the control that raised
// the event.
#pragma once

#include "arith/fp_env.h"
#include "window/form_host.h"

#include <exception>

template <class Handler>
void RunGuarded(FormHost& host, QWidget* sender, Handler&& handler) noexcept {
  try {
    handler();
  } catch (...) {
    arith::ResetFloatingPoint();
    host.ReportFault(sender, std::current_exception());
  }
}
