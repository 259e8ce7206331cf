// SPDX-License-Identifier: MIT
// The settings file object: a path, and reads and writes of single values in
// the ini text at that path. It holds no content; each call reads the file
// afresh and each write replaces it whole.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace settings {

class TIniFile {
 public:
  explicit TIniFile(std::string path);

  const std::string& FileName() const;

  // The value text of `key` in `section`, at most 1023 bytes; `fallback`
  // when the file, the section or the key is missing or the file cannot be
  // read. Never throws.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // The value text read as an integer (ParseIniInteger); `fallback` when it
  // is missing or no integer. Never throws.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) const;

  // Sets the value of `key` in `section`, keeping the rest of the file.
  // Throws settings::WriteError("<path> に書き込めません") when the file cannot
  // be written; the file is then unchanged.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // Writes `value` as plain decimal text.
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

  struct IntegerEntry {
    std::string_view key;
    std::int32_t value;
  };
  // Writes several integers of `section` with one replacement of the file,
  // so that no reader ever sees some of them written and not the others.
  // The file's bytes are those that WriteInteger of each entry in turn
  // gives; a failure throws as WriteString does and changes none of them.
  void WriteIntegers(std::string_view section, std::initializer_list<IntegerEntry> entries);

 private:
  // Reads the file, replaces it with what `edit` makes of its content, and
  // throws when that fails.
  void Store(const std::function<std::string(std::string_view content)>& edit);

  std::string path_;
};

}  // namespace settings
