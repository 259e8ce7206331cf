// SPDX-License-Identifier: MIT
#include "settings/file_content.h"

#include "settings/descriptor.h"
#include "settings/line_assembler.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <new>
#include <vector>

namespace settings {
namespace {

// A descriptor for reading the regular file at `path`, or -1 with `status`
// saying why not.
int OpenRegularFile(const std::string& path, FileReadStatus& status) {
  // O_NONBLOCK: opening a pipe must not wait for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    status = errno == ENOENT ? FileReadStatus::kMissing : FileReadStatus::kFailed;
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    status = FileReadStatus::kFailed;
    return -1;
  }
  status = FileReadStatus::kRead;
  return fd;
}

// The next piece of the file in `buffer`: its length, 0 at the end, -1 on a
// read error.
ssize_t ReadPiece(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

FileContent ReadFileContent(const std::string& path) noexcept {
  FileContent result;
  const Descriptor fd(OpenRegularFile(path, result.status));
  if (fd.get() < 0) return result;
  try {
    struct stat info {};
    fstat(fd.get(), &info);
    // One byte more than the size, so that the read that meets the end fits.
    std::size_t filled = 0;
    result.content.resize(static_cast<std::size_t>(info.st_size) + 1);
    for (;;) {
      // The file may grow while it is read: keep room for more.
      if (filled == result.content.size()) result.content.resize(filled + 4096);
      const ssize_t n = ReadPiece(fd.get(), result.content.data() + filled, result.content.size() - filled);
      if (n < 0) {
        result = FileContent();
        return result;
      }
      if (n == 0) break;
      filled += static_cast<std::size_t>(n);
    }
    result.content.resize(filled);
  } catch (const std::bad_alloc&) {
    result = FileContent();
  }
  return result;
}

FileReadStatus ReadFileLines(const std::string& path,
                             const std::function<bool(std::string_view line)>& take) noexcept {
  FileReadStatus status = FileReadStatus::kFailed;
  const Descriptor fd(OpenRegularFile(path, status));
  if (fd.get() < 0) return status;
  const auto read = [&fd](char* buffer, std::size_t size) -> long long {
    return ReadPiece(fd.get(), buffer, size);
  };
  return ReadLinesInPieces(read, take) ? FileReadStatus::kRead : FileReadStatus::kFailed;
}

}  // namespace settings
