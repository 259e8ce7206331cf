// SPDX-License-Identifier: MIT
#include "shell/shell_host.h"

#include "shell/fault_box.h"
#include "shell/message_form.h"
#include "shell/settings/ini_file.h"
#include "shell/settings/settings_location.h"
#include "shell/settings/settings_path.h"
#include "window/tform1.h"

namespace shell {
namespace {

constexpr std::string_view kSection = "form";
constexpr std::int32_t kNotSaved = -1;

}  // namespace

ShellHost::ShellHost(std::string executablePath) : executablePath_(std::move(executablePath)) {}

ShellHost::ShellHost() : ShellHost(ExecutablePath()) {}

void ShellHost::ShowNotice(const std::string& text) { shell::ShowNotice(text); }

void ShellHost::ReportFault(QWidget* sender, std::exception_ptr failure) noexcept {
  shell::ReportFault(sender, std::move(failure));
}

void ShellHost::RestorePosition(TForm1& form) {
  const TIniFile ini(SettingsFilePath(executablePath_));
  const std::int32_t left = ini.ReadInteger(kSection, "left", kNotSaved);
  if (left != kNotSaved) form.move(left, form.pos().y());
  const std::int32_t top = ini.ReadInteger(kSection, "top", kNotSaved);
  if (top != kNotSaved) form.move(form.pos().x(), top);
}

void ShellHost::SavePosition(TForm1& form) {
  TIniFile ini(SettingsFilePathForSave(executablePath_));
  ini.WriteIntegers(kSection, {{"left", form.pos().x()}, {"top", form.pos().y()}});
}

}  // namespace shell
