// SPDX-License-Identifier: MIT
// What a calculator window needs of the program around it: the two message
// boxes and the position memory, as plain data. The shell provides the real
// one; tests provide fakes.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace calc {

// A saved window position; a coordinate that was never saved is absent.
struct SavedPosition {
  std::optional<std::int32_t> left;
  std::optional<std::int32_t> top;
};

class FormHost {
 public:
  virtual ~FormHost() = default;
  // The simple message box (the version box); returns when it is closed.
  virtual void ShowNotice(const std::string& text) = 0;
  // The fault box for a failure that left a handler. Never throws.
  virtual void ReportFault(std::exception_ptr failure) noexcept = 0;
  // The position memory, in screen pixels of the window's outer top-left
  // corner. Both may throw an arith::Exception (e.g. a settings file that
  // cannot be written).
  virtual SavedPosition LoadPosition() = 0;
  virtual void SavePosition(std::int32_t left, std::int32_t top) = 0;
};

}  // namespace calc
