// SPDX-License-Identifier: MIT
// The program's own FormHost: the version box, the fault box and the
// position memory in the settings file (beside the executable, or per user
// for a system-wide install: settings/settings_location.h).
#pragma once

#include "calc/form_host.h"

#include <functional>
#include <string>

namespace shell {

class ShellHost : public calc::FormHost {
 public:
  // Tells where the executable lies now; the settings path is worked out
  // from it afresh at each restore and save, so a program folder renamed
  // while the window is open is followed.
  using ExecutablePathProvider = std::function<std::string()>;
  explicit ShellHost(ExecutablePathProvider executablePath);
  // An executable that never moves.
  explicit ShellHost(std::string executablePath);
  // The running executable, asked of the system in each handler.
  ShellHost();

  void ShowNotice(const std::string& text) override;
  void ReportFault(std::exception_ptr failure) noexcept override;
  // Reads "left" and "top" of section "form" (screen pixels) each on its
  // own; a missing, unreadable or -1 value is absent.
  calc::SavedPosition LoadPosition() override;
  // Writes "left" and "top" in one replacement of the file, so that the file
  // always holds one window's position; a failed write throws
  // arith::Exception (the settings' WriteError, its text kept) and changes
  // neither.
  void SavePosition(std::int32_t left, std::int32_t top) override;

 private:
  ExecutablePathProvider executablePath_;
};

}  // namespace shell
