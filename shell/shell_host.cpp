// SPDX-License-Identifier: MIT
#include "shell/shell_host.h"

#include "arith/failures.h"
#include "shell/fault_box.h"
#include "shell/message_form.h"
#include "settings/settings_path.h"
#include "settings/window_position.h"
#include "settings/write_error.h"

namespace shell {

// Links the form to the message boxes and the settings store. The executable's path is kept as a
// callable, which both position methods call anew each time.
ShellHost::ShellHost(ExecutablePathProvider executablePath)
    : executablePath_(std::move(executablePath)) {}

ShellHost::ShellHost(std::string executablePath)
    : ShellHost([path = std::move(executablePath)] { return path; }) {}

ShellHost::ShellHost() : ShellHost(&settings::ExecutablePath) {}

// The qualifier selects the free function; the bare name would find this method and recurse.
void ShellHost::ShowNotice(const std::string& text) { shell::ShowNotice(text); }

void ShellHost::ReportFault(std::exception_ptr failure) noexcept {
  shell::ReportFault(std::move(failure));
}

calc::SavedPosition ShellHost::LoadPosition() {
  const settings::StoredPosition stored = settings::ReadWindowPosition(executablePath_());
  return {stored.left, stored.top};
}

void ShellHost::SavePosition(std::int32_t left, std::int32_t top) {
  try {
    settings::WriteWindowPosition(executablePath_(), left, top);
  } catch (const settings::WriteError& e) {
    // Only WriteError is translated; other exceptions pass through.
    throw arith::Exception(e.what());  // the fault box's text
  }
}

}  // namespace shell
