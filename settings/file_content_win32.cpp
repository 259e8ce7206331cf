// SPDX-License-Identifier: MIT
// Reading the settings file with Win32 file calls.
#include "settings/file_content.h"

#include "settings/line_assembler.h"

#include <windows.h>

#include <new>
#include <vector>

#include "platform/file_handle.h"
#include "platform/wide_text.h"

namespace settings {
namespace {

// A handle for reading the regular file at `path`, or an invalid one with
// `status` saying why not. Pipes, devices and folders are refused before a
// single byte is read, so nothing ever blocks.
HANDLE OpenRegularFile(const std::string& path, FileReadStatus& status) {
  const HANDLE file = CreateFileW(win32::Widen(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    status = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileReadStatus::kMissing
                                                                             : FileReadStatus::kFailed;
    return INVALID_HANDLE_VALUE;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    CloseHandle(file);
    status = FileReadStatus::kFailed;
    return INVALID_HANDLE_VALUE;
  }
  status = FileReadStatus::kRead;
  return file;
}

// The next piece of the file: its length, 0 at the end, -1 on a read error.
long long ReadPiece(HANDLE file, char* buffer, std::size_t size) {
  DWORD got = 0;
  const DWORD want = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
  if (!ReadFile(file, buffer, want, &got, nullptr)) return -1;
  return got;
}

}  // namespace

FileContent ReadFileContent(const std::string& path) noexcept {
  FileContent result;
  try {
    const win32::FileHandle file(OpenRegularFile(path, result.status));
    if (!file.valid()) return result;
    LARGE_INTEGER size{};
    GetFileSizeEx(file.get(), &size);
    std::size_t filled = 0;
    result.content.resize(static_cast<std::size_t>(size.QuadPart) + 1);
    for (;;) {
      if (filled == result.content.size()) result.content.resize(filled + 4096);
      const long long n = ReadPiece(file.get(), result.content.data() + filled, result.content.size() - filled);
      if (n < 0) return FileContent();
      if (n == 0) break;
      filled += static_cast<std::size_t>(n);
    }
    result.content.resize(filled);
  } catch (const std::exception&) {
    result = FileContent();
  }
  return result;
}

FileReadStatus ReadFileLines(const std::string& path,
                             const std::function<bool(std::string_view line)>& take) noexcept {
  FileReadStatus status = FileReadStatus::kFailed;
  try {
    const win32::FileHandle file(OpenRegularFile(path, status));
    if (!file.valid()) return status;
    const auto read = [&file](char* buffer, std::size_t size) { return ReadPiece(file.get(), buffer, size); };
    return ReadLinesInPieces(read, take) ? FileReadStatus::kRead : FileReadStatus::kFailed;
  } catch (const std::exception&) {
    return FileReadStatus::kFailed;
  }
}

}  // namespace settings
