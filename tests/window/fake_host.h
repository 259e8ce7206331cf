// SPDX-License-Identifier: MIT
// A window host that records the boxes it is asked to show and the positions
// it is asked to save, hands out a saved position, and can make the position
// memory fail.
#pragma once

#include "arith/failures.h"
#include "calc/form_host.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class FakeHost : public calc::FormHost {
 public:
  struct Fault {
    std::exception_ptr failure;
  };

  void ShowNotice(const std::string& text) override {
    notices.push_back(text);
    if (during_notice) during_notice();
  }
  void ReportFault(std::exception_ptr failure) noexcept override { faults.push_back({failure}); }
  calc::SavedPosition LoadPosition() override {
    ++restores;
    if (restore_throws) throw arith::Exception("cannot read the settings file");
    return position;
  }
  void SavePosition(std::int32_t left, std::int32_t top) override {
    ++saves;
    if (save_throws) throw arith::Exception("cannot write the settings file");
    saved.push_back({left, top});
  }

  std::vector<std::string> notices;
  std::vector<Fault> faults;
  calc::SavedPosition position;                         // what LoadPosition gives
  std::vector<std::pair<std::int32_t, std::int32_t>> saved;  // what SavePosition got
  int restores = 0;
  int saves = 0;
  bool restore_throws = false;
  bool save_throws = false;
  std::function<void()> during_notice;  // e.g. a modal box's own loop
};

// True when `failure` holds an exception of class E.
template <class E>
bool Holds(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const E&) {
    return true;
  } catch (...) {
    return false;
  }
}
