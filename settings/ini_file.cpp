// SPDX-License-Identifier: MIT
#include "settings/ini_file.h"

#include "settings/file_content.h"
#include "settings/file_replace.h"
#include "settings/ini_integer.h"
#include "settings/ini_text.h"
#include "settings/write_error.h"

#include <optional>
#include <string>
#include <utility>

namespace settings {

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {}

const std::string& TIniFile::FileName() const { return path_; }

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
  IniValueFinder finder(section, key);
  // The finder returns true once the key is found or the section has ended, so the rest of the
  // file is not read.
  const FileReadStatus status =
      ReadFileLines(path_, [&finder](std::string_view line) { return finder.TakeLine(line); });
  // A key present with nothing after its "=" yields an empty string, not `fallback`.
  if (status != FileReadStatus::kRead || !finder.value()) return std::string(fallback);
  return *finder.value();
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t fallback) const {
  // A value of 0x1F comes back as 31, while 12abc gives `fallback`, since the whole text must be a
  // number.
  return ParseIniInteger(ReadString(section, key, ""), fallback);
}

void TIniFile::Store(const std::function<std::string(std::string_view content)>& edit) {
  // A missing file counts as empty content, so the first write creates it with a section header
  // and a key line.
  const FileContent file = ReadFileContent(path_);
  // A file that exists but cannot be read is left alone: rewriting it from
  // nothing would lose what it holds.
  const bool replaced = file.status != FileReadStatus::kFailed && ReplaceFileContent(path_, edit(file.content));
  if (!replaced) throw WriteError(path_ + " に書き込めません");
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // Capturing by reference is fine because Store runs the edit before it returns.
  Store([&](std::string_view content) { return SetIniValue(content, section, key, value); });
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteIntegers(std::string_view section, std::initializer_list<IntegerEntry> entries) {
  Store([&](std::string_view content) {
    std::string text(content);
    // Each entry edits the previous result: the first may add the section, later ones find it
    // there, and a repeated key keeps its last value.
    for (const IntegerEntry& entry : entries) text = SetIniValue(text, section, entry.key, std::to_string(entry.value));
    return text;
  });
}

}  // namespace settings
