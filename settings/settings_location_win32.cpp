// SPDX-License-Identifier: MIT
// On Windows the program is portable: its settings file always lies beside
// the executable, wherever that is.
#include "settings/settings_location.h"

#include "settings/settings_path.h"

namespace settings {

std::string SettingsFilePath(std::string_view executablePath) { return SettingsPath(executablePath); }

std::string SettingsFilePathForSave(std::string_view executablePath) { return SettingsPath(executablePath); }

}  // namespace settings
