// SPDX-License-Identifier: MIT
// The fault guard around every event handler of every window: nothing that
// a handler throws unwinds into the toolkit; the failure goes to the fault
// box. (A fault of the arithmetic has already put the floating-point unit
// back in its start state.)
#pragma once

#include "calc/form_host.h"

#include <exception>

namespace calc {

template <class Handler>
void RunGuarded(calc::FormHost& host, Handler&& handler) noexcept {
  try {
    handler();
  } catch (...) {
    host.ReportFault(std::current_exception());
  }
}

}  // namespace calc
