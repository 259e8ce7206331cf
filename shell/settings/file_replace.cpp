// SPDX-License-Identifier: MIT
#include "shell/settings/file_replace.h"

#include "shell/settings/descriptor.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <optional>
#include <vector>

namespace shell {
namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> ReadLink(const std::string& path) {
  std::vector<char> buffer(PATH_MAX);
  const ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
  if (n < 0 || static_cast<std::size_t>(n) >= buffer.size()) return std::nullopt;
  return std::string(buffer.data(), static_cast<std::size_t>(n));
}

// The file that a write to `path` changes: `path` itself, or the end of the
// chain of links that starts there (which need not exist yet).
std::optional<std::string> FinalTarget(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
      if (errno == ENOENT) return path;
      return std::nullopt;
    }
    if (!S_ISLNK(info.st_mode)) return path;
    const std::optional<std::string> target = ReadLink(path);
    if (!target || target->empty()) return std::nullopt;
    path = target->front() == '/' ? *target : FolderOf(path) + "/" + *target;
  }
  return std::nullopt;  // a loop of links
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

mode_t NewFileMode() {
  // The process makes its files one at a time on one thread, so reading the
  // mask by setting it back at once races with nothing.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The target's old permission bits and owner carry over to the new file.
bool TakeOverAttributes(int fd, const std::optional<struct stat>& old) {
  if (!old) return fchmod(fd, NewFileMode()) == 0;
  if (old->st_uid != geteuid() || old->st_gid != getegid()) {
    if (fchown(fd, old->st_uid, old->st_gid) != 0) {
      // Only a privileged process may give a file away; without that right
      // the new file belongs to the writer, which is no failure.
    }
  }
  return fchmod(fd, old->st_mode & 07777) == 0;
}

bool WriteInPlace(const std::string& target, std::string_view content) {
  Descriptor fd(open(target.c_str(), O_WRONLY | O_CLOEXEC));
  if (fd.get() < 0) return false;
  // Overwrite first and cut the tail afterwards, so that a failure part way
  // leaves as much of the old text as possible.
  return WriteAll(fd.get(), content) && ftruncate(fd.get(), static_cast<off_t>(content.size())) == 0 &&
         fsync(fd.get()) == 0 && fd.Close();
}

// The temporary file has one fixed name, so a writer killed part way leaves
// at most that one file behind, which the next write takes over. Other copies
// of the program may be saving through it at the same moment: the lock keeps
// them apart, and a copy that finds the file renamed away under it (so that
// what it holds is the settings file now) opens the name afresh. Returns the
// descriptor, emptied and locked, or -1 with errno set.
int OpenTemporary(const std::string& temporary) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    Descriptor fd(open(temporary.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0) return -1;
    struct stat held {};
    struct stat named {};
    if (flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && fstat(fd.get(), &held) == 0 &&
        lstat(temporary.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      if (ftruncate(fd.get(), 0) != 0) return -1;
      return dup(fd.get());  // the lock belongs to the open file, which dup shares
    }
    usleep(1000);  // another copy is saving: a write takes milliseconds
  }
  errno = EBUSY;
  return -1;
}

void SyncFolder(const std::string& folder) {
  // Makes the rename itself durable; the data is safe either way, so a
  // folder that cannot be opened for this is no failure.
  const Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) fsync(fd.get());
}

}  // namespace

bool ReplaceFileContent(const std::string& path, std::string_view content) noexcept {
  try {
    const std::optional<std::string> target = FinalTarget(path);
    if (!target) return false;

    std::optional<struct stat> old;
    struct stat info {};
    if (stat(target->c_str(), &info) == 0) {
      old = info;
    } else if (errno != ENOENT) {
      return false;
    }
    if (old) {
      if (!S_ISREG(old->st_mode)) return false;
      // A file without any write permission bit is read-only, as a read-only
      // attribute would make it. The check matters for root, whom the
      // permission test below always lets through.
      if ((old->st_mode & 0222) == 0) return false;
      if (faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0) return false;
    }

    const std::string folder = FolderOf(*target);
    const std::string temporary = folder + "/." + NameOf(*target) + ".tmp";
    Descriptor fd(OpenTemporary(temporary));
    if (fd.get() < 0) {
      // Only a folder that refuses new files falls back to rewriting the
      // file in place; on a full disk that could cut the old file short.
      const bool folderRefuses = errno == EACCES || errno == EPERM;
      return old && folderRefuses && WriteInPlace(*target, content);
    }

    // The lock is held until the rename is done: a copy that took the file
    // over before that would empty it under this one.
    const bool written = WriteAll(fd.get(), content) && TakeOverAttributes(fd.get(), old) &&
                         fsync(fd.get()) == 0 &&
                         rename(temporary.c_str(), target->c_str()) == 0;
    if (!written) unlink(temporary.c_str());
    fd.Close();
    if (!written) return false;
    SyncFolder(folder);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace shell
