// SPDX-License-Identifier: MIT
// The ini text of the settings file, read and edited in memory.
//
// Reading rules: lines end in LF or CR LF; a section line is "[name]", a key
// line "key=value"; section names and keys match without regard to ASCII
// letter case; blanks (space, tab) around names, around "=" and around the
// value are ignored; lines starting with ";" are comments. Only the first
// section of a name counts, and in it the first line of a key. A UTF-8 byte
// order mark before the first line (Windows editors save one) is no part of
// that line; an edit keeps it where it is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// A value longer than this is cut to it.
inline constexpr std::size_t kMaxIniValueBytes = 1023;

// Looks for the value of one key in a text that arrives line by line, so
// that a file need not be held whole and the search can stop early.
class IniValueFinder {
 public:
  IniValueFinder(std::string_view section, std::string_view key);

  // Takes the next line, without its LF. Returns true when the search is
  // over: the key was found or its section has ended.
  bool TakeLine(std::string_view line);
  // The key's value (cut to kMaxIniValueBytes), or nothing when it has not
  // been found.
  const std::optional<std::string>& value() const { return value_; }

 private:
  std::string_view section_;
  std::string_view key_;
  bool firstLine_ = true;  // may start with a byte order mark
  bool inSection_ = false;
  bool done_ = false;
  std::optional<std::string> value_;
};

// The value of `key` in `section`, or nothing when the section or the key is
// missing.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key);

// `text` with the value of `key` in `section` set to `value`. Only the old
// value's bytes change; a missing key is added after the last key line of the
// section, a missing section at the end of the text. New lines end in CR LF,
// or in LF when the text's lines all end in LF alone.
std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace settings
