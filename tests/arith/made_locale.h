// SPDX-License-Identifier: MIT
// A locale made for a test: the numeric category of en_US with another
// decimal point, compiled by localedef into a scratch folder. A program
// finds it with LOCPATH set to the folder and LC_ALL to its name. Only that
// category is built, in ASCII (a twentieth of a whole locale's time): the
// decimal mark is all that is read from it. POSIX only.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace made_locale {

inline constexpr const char* kSourceLocale = "/usr/share/i18n/locales/en_US";

// Compiles `folder`/`name` whose decimal point is `point`, a localedef
// symbol of an ASCII character such as "<U0035>" for "5"; false when
// localedef or the source locale is missing or the locale was not built.
inline bool MakeWithDecimalPoint(const std::filesystem::path& folder, const std::string& name,
                                 std::string_view point) {
  std::ifstream in(kSourceLocale);
  if (!in) return false;
  std::ostringstream source;
  bool numeric = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "LC_NUMERIC") numeric = true;
    if (!numeric) continue;
    if (line.starts_with("decimal_point")) line = "decimal_point \"" + std::string(point) + "\"";
    source << line << '\n';
    if (line == "END LC_NUMERIC") break;
  }
  std::filesystem::create_directories(folder);
  const std::filesystem::path source_file = folder / (name + ".source");
  std::ofstream(source_file) << source.str();
  // -c: the other categories are missing on purpose.
  const std::string command = "localedef -c -f ANSI_X3.4-1968 -i '" + source_file.string() + "' '" +
                              (folder / name).string() + "' >/dev/null 2>&1";
  (void)std::system(command.c_str());
  return std::filesystem::exists(folder / name / "LC_NUMERIC");
}

}  // namespace made_locale
