// SPDX-License-Identifier: MIT
// Replacing the settings file with Win32 file calls. A file with the
// read-only attribute is not written at all. The new content goes to a
// temporary file beside the target (".<name>.tmp"), is flushed to disk and
// then takes the target's place with ReplaceFileW, which keeps the target's
// attributes and security settings, or with MoveFileExW when there is no
// target yet (or ReplaceFileW cannot be used on this volume). A folder
// where no file can be created gets the target rewritten in place instead.
#include "settings/file_replace.h"

#include <windows.h>

#include <string>

#include "platform/file_handle.h"
#include "platform/wide_text.h"

namespace settings {
namespace {

bool WriteAllAndFlush(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    const DWORD want = content.size() > 0x10000000 ? 0x10000000 : static_cast<DWORD>(content.size());
    DWORD put = 0;
    if (!WriteFile(file, content.data(), want, &put, nullptr) || put == 0) return false;
    content.remove_prefix(put);
  }
  return FlushFileBuffers(file) != 0;
}

std::wstring TemporaryPathFor(const std::wstring& target) {
  const std::size_t separator = target.find_last_of(L"\\/:");
  const std::size_t nameStart = separator == std::wstring::npos ? 0 : separator + 1;
  return target.substr(0, nameStart) + L"." + target.substr(nameStart) + L".tmp";
}

// Writes the content over the target's own bytes (the folder lets no new
// file be made).
bool RewriteInPlace(const std::wstring& target, std::string_view content) {
  win32::FileHandle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return false;
  const bool written = WriteAllAndFlush(file.get(), content) && SetEndOfFile(file.get()) != 0;
  return file.Close() && written;
}

}  // namespace

bool ReplaceFileContent(const std::string& path, std::string_view content) noexcept {
  try {
    const std::wstring target = win32::Widen(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
      return false;

    const std::wstring temporary = TemporaryPathFor(target);
    // What an earlier writer left there part way is removed first.
    DeleteFileW(temporary.c_str());
    win32::FileHandle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
      const DWORD error = GetLastError();
      return exists && error == ERROR_ACCESS_DENIED && RewriteInPlace(target, content);
    }
    const bool written = WriteAllAndFlush(file.get(), content);
    if (!file.Close() || !written) {
      DeleteFileW(temporary.c_str());
      return false;
    }
    const bool replaced =
        (exists && ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                nullptr, nullptr)) ||
        MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced) DeleteFileW(temporary.c_str());
    return replaced;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace settings
