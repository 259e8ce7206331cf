// SPDX-License-Identifier: MIT
// Reading a settings file: whole, or line by line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace settings {

enum class FileReadStatus {
  kRead,     // the file was read
  kMissing,  // no file (or a link to nothing) at the path
  kFailed,   // something is there but cannot be read as a regular file
};

struct FileContent {
  FileReadStatus status = FileReadStatus::kFailed;
  std::string content;
};

// The whole content of the regular file at `path`, following links. Never
// blocks on a pipe or device and never throws (out of memory is kFailed).
FileContent ReadFileContent(const std::string& path) noexcept;

// Hands the lines of the regular file at `path` (without their LF) to `take`
// until it returns true, reading in small pieces so that even a huge file
// costs little memory. The status says whether the file could be read; like
// ReadFileContent it never blocks and never throws.
FileReadStatus ReadFileLines(const std::string& path,
                             const std::function<bool(std::string_view line)>& take) noexcept;

}  // namespace settings
