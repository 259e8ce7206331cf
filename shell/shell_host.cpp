// SPDX-License-Identifier: MIT
#include "shell/shell_host.h"

#include "shell/fault_box.h"
#include "shell/message_form.h"
#include "settings/ini_file.h"
#include "settings/settings_location.h"
#include "settings/settings_path.h"

#include <optional>

namespace shell {
namespace {

constexpr std::string_view kSection = "form";
constexpr std::int32_t kNotSaved = -1;

}  // namespace

ShellHost::ShellHost(ExecutablePathProvider executablePath)
    : executablePath_(std::move(executablePath)) {}

ShellHost::ShellHost(std::string executablePath)
    : ShellHost([path = std::move(executablePath)] { return path; }) {}

ShellHost::ShellHost() : ShellHost(&settings::ExecutablePath) {}

void ShellHost::ShowNotice(const std::string& text) { shell::ShowNotice(text); }

void ShellHost::ReportFault(std::exception_ptr failure) noexcept {
  shell::ReportFault(std::move(failure));
}

calc::SavedPosition ShellHost::LoadPosition() {
  const settings::TIniFile ini(settings::SettingsFilePath(executablePath_()));
  const auto read = [&ini](std::string_view key) -> std::optional<std::int32_t> {
    const std::int32_t value = ini.ReadInteger(kSection, key, kNotSaved);
    if (value == kNotSaved) return std::nullopt;
    return value;
  };
  calc::SavedPosition saved;
  saved.left = read("left");
  saved.top = read("top");
  return saved;
}

void ShellHost::SavePosition(std::int32_t left, std::int32_t top) {
  settings::TIniFile ini(settings::SettingsFilePathForSave(executablePath_()));
  ini.WriteIntegers(kSection, {{"left", left}, {"top", top}});
}

}  // namespace shell
