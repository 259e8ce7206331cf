// SPDX-License-Identifier: MIT
// Any bytes as the settings file's content. Properties: reading left and top
// never fails and agrees with an independent reading of the integer rule;
// ParseIniInteger on the raw bytes agrees too; writing a value and reading
// it back gives the value, keeps a byte order mark at the start, changes
// only that key's line (or adds it, with its section when missing), and
// leaves no other file beside the settings file. With something planted at
// the temporary name, a close's save of both values succeeds only over a
// leftover of the writer's own (giving the bytes of the two single writes);
// anything else makes it fail with the path, and leaves the settings file,
// the planted object and the file it may point to untouched.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "settings/ini_file.h"
#include "settings/ini_integer.h"
#include "settings/ini_text.h"
#include "settings/write_error.h"

namespace {

std::string g_folder;
std::string g_path;
std::string g_temporary;  // the save's temporary name
std::string g_victim;     // a file of the writer's own outside the folder

constexpr std::string_view kVictimText = "not the settings\n";

void RemovePlanted() {
  if (unlink(g_temporary.c_str()) != 0) rmdir(g_temporary.c_str());
}

void RemoveFolder() {
  RemovePlanted();
  unlink(g_path.c_str());
  rmdir(g_folder.c_str());
  unlink(g_victim.c_str());
}

void WriteFile(std::string_view bytes, const std::string& path = g_path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  FUZZ_CHECK(fd >= 0);
  FUZZ_CHECK(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
  close(fd);
}

std::string ReadFile(const std::string& path = g_path) {
  std::string content;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  FUZZ_CHECK(fd >= 0);
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) content.append(buffer, n);
  close(fd);
  return content;
}

std::size_t FolderEntries() {
  DIR* dir = opendir(g_folder.c_str());
  FUZZ_CHECK(dir != nullptr);
  std::size_t count = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") ++count;
  }
  closedir(dir);
  return count;
}

// The integer rule written out a second way, digit by digit over 64 bits.
std::optional<std::int32_t> ReferenceInteger(std::string text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text = "$" + text.substr(2);
  }
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return std::nullopt;
  const std::string rest = text.substr(i);
  if (rest[0] == '$') {
    const std::string digits = rest.substr(1);
    if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      return std::nullopt;
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos && digits.size() - first > 8) return std::nullopt;
    return static_cast<std::int32_t>(std::strtoul(digits.c_str() + (first == std::string::npos ? 0 : first), nullptr, 16));
  }
  const bool negative = rest[0] == '-';
  const std::string digits = rest[0] == '+' || rest[0] == '-' ? rest.substr(1) : rest;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  if (digits.size() - first > 10) return std::nullopt;
  const long long magnitude = std::stoll(digits.substr(first));
  if (magnitude > 2147483647) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// The lines of an ini text as the reader sees them: without their line end
// (LF, CR LF, or a CR that ends the text).
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
  }
  return lines;
}

// Every line of `before` is in `after`, in order, and what `after` has
// beyond them is exactly `added` (as a multiset: equal lines may match
// either way).
void CheckOnlyAdded(const std::vector<std::string>& before, const std::vector<std::string>& after,
                    const std::vector<std::string>& added) {
  std::size_t b = 0;
  std::map<std::string, int> extra;
  for (const std::string& line : after) {
    if (b < before.size() && line == before[b]) ++b;
    else ++extra[line];
  }
  FUZZ_CHECK(b == before.size());
  std::map<std::string, int> expected;
  for (const std::string& line : added) ++expected[line];
  FUZZ_CHECK(extra == expected);
}

// A UTF-8 byte order mark before the first line is no part of the lines; a
// write keeps it at the start.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

// Whether a line "[form]" (any letter case, blanks allowed inside the
// brackets and before them) opens a section.
bool HasFormSection(std::string_view content) {
  for (const std::string& line : Lines(WithoutMark(content))) {
    const std::size_t open = line.find_first_not_of(" \t");
    if (open == std::string::npos || line[open] != '[') continue;
    const std::size_t close = line.find(']', open);
    if (close == std::string::npos) continue;
    std::string name = line.substr(open + 1, close - open - 1);
    name.erase(0, name.find_first_not_of(" \t"));
    name.erase(name.find_last_not_of(" \t") + 1);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "form") return true;
  }
  return false;
}

void CheckWrite(std::string_view content, std::int32_t value) {
  const std::string text = std::to_string(value);
  const std::optional<std::string> old = settings::FindIniValue(content, "form", "left");
  const bool hadSection = HasFormSection(content);

  settings::TIniFile ini(g_path);
  ini.WriteInteger("form", "left", value);
  const std::string written = ReadFile();
  FUZZ_CHECK(written == settings::SetIniValue(content, "form", "left", text));
  FUZZ_CHECK(ini.ReadInteger("form", "left", -1) == value);
  FUZZ_CHECK(settings::FindIniValue(written, "form", "left") == text);
  FUZZ_CHECK(FolderEntries() == 1);

  FUZZ_CHECK(content.starts_with(kByteOrderMark) == written.starts_with(kByteOrderMark));
  const std::vector<std::string> before = Lines(WithoutMark(content));
  const std::vector<std::string> after = Lines(WithoutMark(written));
  if (old) {
    // The key's line changes in place; every other line stays.
    FUZZ_CHECK(after.size() == before.size());
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
    FUZZ_CHECK(changed <= 1);
  } else if (hadSection) {
    CheckOnlyAdded(before, after, {"left=" + text});
  } else {
    CheckOnlyAdded(before, after, {"[form]", "left=" + text});
  }
}

// What someone else may have put at the temporary name.
enum class Planted { kNothing, kOwnLeftover, kHardLink, kLink, kDanglingLink, kFolder, kPipe, kCount };

void Plant(Planted planted, std::string_view content) {
  switch (planted) {
    case Planted::kNothing:
    case Planted::kCount:
      return;
    case Planted::kOwnLeftover:  // a save killed part way
      return WriteFile(content.substr(0, content.size() / 2), g_temporary);
    case Planted::kHardLink:
      FUZZ_CHECK(link(g_victim.c_str(), g_temporary.c_str()) == 0);
      return;
    case Planted::kLink:
      FUZZ_CHECK(symlink(g_victim.c_str(), g_temporary.c_str()) == 0);
      return;
    case Planted::kDanglingLink:
      FUZZ_CHECK(symlink((g_victim + ".new").c_str(), g_temporary.c_str()) == 0);
      return;
    case Planted::kFolder:
      FUZZ_CHECK(mkdir(g_temporary.c_str(), 0700) == 0);
      return;
    case Planted::kPipe:
      FUZZ_CHECK(mkfifo(g_temporary.c_str(), 0600) == 0);
      return;
  }
}

void CheckSaveOverPlanted(std::string_view content, std::uint32_t bits) {
  WriteFile(content);
  const auto planted = static_cast<Planted>(bits % static_cast<std::uint32_t>(Planted::kCount));
  Plant(planted, content);
  struct stat before {};
  const bool hasPlanted = lstat(g_temporary.c_str(), &before) == 0;

  const auto left = static_cast<std::int32_t>(bits);
  const auto top = static_cast<std::int32_t>(~bits);
  bool saved = true;
  try {
    settings::TIniFile(g_path).WriteIntegers("form", {{"left", left}, {"top", top}});
  } catch (const settings::WriteError& e) {
    FUZZ_CHECK(e.what() == g_path + " に書き込めません");
    saved = false;
  }

  FUZZ_CHECK(ReadFile(g_victim) == kVictimText);
  struct stat victim {};
  FUZZ_CHECK(stat(g_victim.c_str(), &victim) == 0 && (victim.st_mode & 07777) == 0600);
  if (planted == Planted::kNothing || planted == Planted::kOwnLeftover) {
    FUZZ_CHECK(saved);
    const std::string leftWritten = settings::SetIniValue(content, "form", "left", std::to_string(left));
    FUZZ_CHECK(ReadFile() == settings::SetIniValue(leftWritten, "form", "top", std::to_string(top)));
    FUZZ_CHECK(FolderEntries() == 1);
  } else {
    FUZZ_CHECK(!saved && hasPlanted);
    FUZZ_CHECK(ReadFile() == content);
    FUZZ_CHECK(FolderEntries() == 2);
    struct stat after {};
    FUZZ_CHECK(lstat(g_temporary.c_str(), &after) == 0);
    FUZZ_CHECK(after.st_ino == before.st_ino && after.st_mode == before.st_mode);
    RemovePlanted();
  }
  struct stat none {};
  FUZZ_CHECK(lstat((g_victim + ".new").c_str(), &none) != 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Each write syncs the file to disk: on a memory file system that costs
  // nothing, and the fuzzer runs a hundred times faster.
  std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  folder += "/fuzz_settings.XXXXXX";
  FUZZ_CHECK(mkdtemp(folder.data()) != nullptr);
  g_folder = folder;
  g_path = g_folder + "/tavoline32.ini";
  g_temporary = g_folder + "/.tavoline32.ini.tmp";
  g_victim = g_folder + "-victim";
  WriteFile(kVictimText, g_victim);
  FUZZ_CHECK(chmod(g_victim.c_str(), 0600) == 0);
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);

  FUZZ_CHECK(settings::ParseIniInteger(content, -7) == ReferenceInteger(std::string(content)).value_or(-7));

  WriteFile(content);
  const settings::TIniFile ini(g_path);
  for (const char* key : {"left", "top"}) {
    const std::optional<std::string> text = settings::FindIniValue(content, "form", key);
    const std::int32_t expected = ReferenceInteger(text.value_or("")).value_or(-1);
    FUZZ_CHECK(ini.ReadInteger("form", key, -1) == expected);
  }

  // The value to write comes from the content, so the fuzzer explores it.
  std::uint32_t bits = 2166136261u;
  for (std::uint8_t byte : content) bits = (bits ^ byte) * 16777619u;
  CheckWrite(content, static_cast<std::int32_t>(bits));
  CheckSaveOverPlanted(content, bits);
  return 0;
}
