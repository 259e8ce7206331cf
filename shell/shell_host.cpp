// SPDX-License-Identifier: MIT
#include "shell/shell_host.h"

#include "shell/fault_box.h"
#include "shell/message_form.h"
#include "shell/settings/ini_file.h"
#include "shell/settings/settings_location.h"
#include "shell/settings/settings_path.h"
#include "window/screen_position.h"
#include "window/tform1.h"

namespace shell {
namespace {

constexpr std::string_view kSection = "form";
constexpr std::int32_t kNotSaved = -1;

}  // namespace

ShellHost::ShellHost(ExecutablePathProvider executablePath)
    : executablePath_(std::move(executablePath)) {}

ShellHost::ShellHost(std::string executablePath)
    : ShellHost([path = std::move(executablePath)] { return path; }) {}

ShellHost::ShellHost() : ShellHost(&ExecutablePath) {}

void ShellHost::ShowNotice(const std::string& text) { shell::ShowNotice(text); }

void ShellHost::ReportFault(QWidget* sender, std::exception_ptr failure) noexcept {
  shell::ReportFault(sender, std::move(failure));
}

void ShellHost::RestorePosition(TForm1& form) {
  const TIniFile ini(SettingsFilePath(executablePath_()));
  const std::int32_t left = ini.ReadInteger(kSection, "left", kNotSaved);
  if (left != kNotSaved) MoveToScreenPosition(form, {left, ScreenPosition(form).y()});
  const std::int32_t top = ini.ReadInteger(kSection, "top", kNotSaved);
  if (top != kNotSaved) MoveToScreenPosition(form, {ScreenPosition(form).x(), top});
}

void ShellHost::SavePosition(TForm1& form) {
  TIniFile ini(SettingsFilePathForSave(executablePath_()));
  const QPoint corner = ScreenPosition(form);
  ini.WriteIntegers(kSection, {{"left", corner.x()}, {"top", corner.y()}});
}

}  // namespace shell
