// SPDX-License-Identifier: MIT
#include "win32/win32_host.h"

#include "arith/failures.h"
#include "calc/failure_text.h"
#include "settings/settings_path.h"
#include "settings/window_position.h"
#include "settings/write_error.h"
#include "win32/application_title.h"
#include "win32/message_form.h"
#include "platform/wide_text.h"

namespace win32 {

void Win32Host::ShowNotice(const std::string& text) { ShowMessageForm(owner_, text); }

// Being noexcept, this would end the program if building the text or title threw, so the catch-all
// covers every step, including the release of the mouse capture.
void Win32Host::ReportFault(std::exception_ptr failure) noexcept {
  try {
    // No mouse action stays half done.
    if (const HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
    const std::optional<std::string> text = calc::FaultBoxText(failure);
    // An empty optional means this failure gets no box, and the function returns silently.
    if (!text) return;
    MessageBoxW(owner_, Widen(*text).c_str(), ApplicationTitle().c_str(), MB_OK | MB_ICONSTOP);
  } catch (...) {
    // Out of memory while reporting: nothing more can be shown.
  }
}

calc::SavedPosition Win32Host::LoadPosition() {
  const settings::StoredPosition stored = settings::ReadWindowPosition(settings::ExecutablePath());
  return {stored.left, stored.top};
}

// A failed write leaves here as arith::Exception, not as settings::WriteError. In
// TForm1::RequestClose the guarded call takes it to the fault box, and the quit message is still
// posted.
void Win32Host::SavePosition(std::int32_t left, std::int32_t top) {
  try {
    settings::WriteWindowPosition(settings::ExecutablePath(), left, top);
  } catch (const settings::WriteError& e) {
    throw arith::Exception(e.what());  // the fault box's text
  }
}

}  // namespace win32
