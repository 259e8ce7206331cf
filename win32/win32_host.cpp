// SPDX-License-Identifier: MIT
#include "win32/win32_host.h"

#include "arith/failures.h"
#include "calc/fault_text.h"
#include "settings/ini_file.h"
#include "settings/settings_location.h"
#include "settings/settings_path.h"
#include "win32/application_title.h"
#include "win32/message_form.h"
#include "win32/wide_text.h"

namespace win32 {
namespace {

constexpr std::int32_t kNotSaved = -1;

std::optional<std::int32_t> Saved(std::int32_t value) {
  if (value == kNotSaved) return std::nullopt;
  return value;
}

}  // namespace

void Win32Host::ShowNotice(const std::string& text) { ShowMessageForm(owner_, text); }

void Win32Host::ReportFault(std::exception_ptr failure) noexcept {
  try {
    // No mouse action stays half done.
    if (const HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
    std::string message;
    try {
      std::rethrow_exception(failure);
    } catch (const arith::EAbort&) {
      return;
    } catch (const arith::Exception& e) {
      message = e.Message();
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
    }
    const std::wstring text = Widen(calc::FaultText(message));
    MessageBoxW(owner_, text.c_str(), ApplicationTitle().c_str(), MB_OK | MB_ICONSTOP);
  } catch (...) {
    // Out of memory while reporting: nothing more can be shown.
  }
}

calc::SavedPosition Win32Host::LoadPosition() {
  const settings::TIniFile ini(settings::SettingsFilePath(settings::ExecutablePath()));
  return {Saved(ini.ReadInteger("form", "left", kNotSaved)), Saved(ini.ReadInteger("form", "top", kNotSaved))};
}

void Win32Host::SavePosition(std::int32_t left, std::int32_t top) {
  settings::TIniFile ini(settings::SettingsFilePathForSave(settings::ExecutablePath()));
  ini.WriteIntegers("form", {{"left", left}, {"top", top}});
}

}  // namespace win32
