// SPDX-License-Identifier: MIT
// The program around the Win32 window: the version box, the fault box
// (MessageBoxW with the stop icon and the application title) and the
// position memory in the settings file beside the executable.
#pragma once

#include <windows.h>

#include "calc/form_host.h"

namespace win32 {

class Win32Host : public calc::FormHost {
 public:
  // The window that the boxes belong to (disabled while they are up).
  void SetOwner(HWND owner) { owner_ = owner; }

  void ShowNotice(const std::string& text) override;
  void ReportFault(std::exception_ptr failure) noexcept override;
  calc::SavedPosition LoadPosition() override;
  void SavePosition(std::int32_t left, std::int32_t top) override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace win32
