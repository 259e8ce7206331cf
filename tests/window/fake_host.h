// SPDX-License-Identifier: MIT
// A window host that records the boxes it is asked to show and can make the
// position memory fail.
#pragma once

#include "arith/failures.h"
#include "window/form_host.h"

#include <functional>
#include <string>
#include <vector>

class FakeHost : public FormHost {
 public:
  struct Fault {
    QWidget* sender;
    std::exception_ptr failure;
  };

  void ShowNotice(const std::string& text) override {
    notices.push_back(text);
    if (during_notice) during_notice();
  }
  void ReportFault(QWidget* sender, std::exception_ptr failure) noexcept override {
    faults.push_back({sender, failure});
  }
  void RestorePosition(TForm1&) override {
    ++restores;
    if (restore_throws) throw arith::Exception("cannot read the settings file");
  }
  void SavePosition(TForm1&) override {
    ++saves;
    if (save_throws) throw arith::Exception("cannot write the settings file");
  }

  std::vector<std::string> notices;
  std::vector<Fault> faults;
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
