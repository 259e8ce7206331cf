// SPDX-License-Identifier: MIT
#include "settings/window_position.h"

#include "settings/ini_file.h"
#include "settings/settings_location.h"

namespace settings {
namespace {

// ReadInteger's answer for a key that is missing or no integer; a saved -1
// reads as nothing saved, as the position memory has always read it.
constexpr std::int32_t kNotSaved = -1;

std::optional<std::int32_t> Read(const TIniFile& ini, std::string_view key) {
  const std::int32_t value = ini.ReadInteger(kPositionSection, key, kNotSaved);
  if (value == kNotSaved) return std::nullopt;
  return value;
}

}  // namespace

StoredPosition ReadWindowPosition(std::string_view executablePath) {
  const TIniFile ini(SettingsFilePath(executablePath));
  return {Read(ini, kLeftKey), Read(ini, kTopKey)};
}

void WriteWindowPosition(std::string_view executablePath, std::int32_t left, std::int32_t top) {
  TIniFile ini(SettingsFilePathForSave(executablePath));
  ini.WriteIntegers(kPositionSection, {{kLeftKey, left}, {kTopKey, top}});
}

}  // namespace settings
