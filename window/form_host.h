// SPDX-License-Identifier: MIT
// What the calculator window needs of the program around it: the two
// message boxes and the position memory. The shell provides the real one;
// tests provide fakes.
#pragma once

#include <exception>
#include <string>

class QWidget;
class TForm1;

class FormHost {
 public:
  virtual ~FormHost() = default;
  // The simple message box (version box); returns when the user closed it.
  virtual void ShowNotice(const std::string& text) = 0;
  // The fault box for a failure that left a handler of `sender`. Never throws.
  virtual void ReportFault(QWidget* sender, std::exception_ptr failure) noexcept = 0;
  // The position memory: restore runs first in FormCreate, save is FormClose's
  // work. Either may throw an arith::Exception (e.g. a settings file that
  // cannot be written).
  virtual void RestorePosition(TForm1& form) = 0;
  virtual void SavePosition(TForm1& form) = 0;
};
