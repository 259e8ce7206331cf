// SPDX-License-Identifier: MIT
#include "settings/file_replace.h"

#include "settings/descriptor.h"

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

namespace settings {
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

// A file or folder without any write permission bit has been made read-only
// on purpose (as a read-only attribute would make it) and is never written,
// not even by root, whom the permission tests always let through.
bool ReadOnlyByMode(const struct stat& info) { return (info.st_mode & 0222) == 0; }

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Rewrites the existing file `target`, which `old` describes, keeping its
// inode and with it its owner, group, mode and every link to it. A failure
// part way may leave the file cut, so this is the way only where a
// replacement cannot be made or would change the file.
bool WriteInPlace(const std::string& target, const struct stat& old, std::string_view content) {
  // O_NOFOLLOW and O_NONBLOCK: something swapped in since the checks, a link
  // or a pipe, is refused rather than written through or waited for.
  Descriptor fd(open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened {};
  if (fd.get() < 0 || fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || !SameFile(opened, old)) {
    return false;
  }
  // Overwrite first and cut the tail afterwards, so that a failure part way
  // leaves as much of the old text as possible.
  return WriteAll(fd.get(), content) && ftruncate(fd.get(), static_cast<off_t>(content.size())) == 0 &&
         fsync(fd.get()) == 0 && fd.Close();
}

// Locks the folder against the other copies of the program that save into
// it: the lock guards the temporary name, and it lives on the folder because
// the settings file itself is replaced by every save. A killed writer's lock
// goes with it. Returns the locked folder's descriptor, or -1.
int LockFolder(const std::string& folder) {
  Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return -1;
  // A save takes milliseconds; a lock held for seconds is not another save
  // but someone holding the folder on purpose, and the save fails.
  for (int attempt = 0; attempt < 2000; ++attempt) {
    if (flock(fd.get(), LOCK_EX | LOCK_NB) == 0) return fd.Release();
    if (errno != EWOULDBLOCK && errno != EINTR) return -1;
    usleep(1000);
  }
  return -1;
}

// Makes the temporary name free. What a writer of this user killed part way
// left there (a regular file with no other link) is removed; anything else,
// another user's file, a file with a second name, a link, a folder, is not
// ours to remove or write, and the save fails. Runs under the folder lock,
// so no live save of ours holds the name.
bool FreeTemporaryName(const std::string& temporary) {
  struct stat info {};
  if (lstat(temporary.c_str(), &info) != 0) return errno == ENOENT;
  if (!S_ISREG(info.st_mode) || info.st_uid != geteuid() || info.st_nlink != 1) return false;
  return unlink(temporary.c_str()) == 0 || errno == ENOENT;
}

// Gives the new file `fd` the target's owner, group and permission bits, and
// checks that it has them: the system may grant less than asked (only a
// privileged writer may give a file away; a group the writer is not in drops
// the set-group-ID bit).
bool CarryOverAttributes(int fd, const struct stat& old) {
  struct stat made {};
  if (fstat(fd, &made) != 0) return false;
  // The owner first: a change of owner clears the set-ID bits, which the mode
  // then sets again.
  if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && fchown(fd, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  if (fchmod(fd, old.st_mode & 07777) != 0) return false;
  struct stat now {};
  return fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
         (now.st_mode & 07777) == (old.st_mode & 07777);
}

enum class Replacement { kDone, kFailed, kInPlace };

// Writes `content` into a temporary file of our own, beside the target in
// the locked folder, and renames it over the target. kInPlace when the
// replacement could not keep the target as it is.
Replacement ReplaceThroughTemporary(const std::string& target, const std::optional<struct stat>& old,
                                    const std::string& temporary, std::string_view content) {
  if (!FreeTemporaryName(temporary)) return Replacement::kFailed;
  // O_EXCL: the file is always new, so nothing that someone put at the name
  // is ever written.
  Descriptor fd(open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd.get() < 0) {
    // Only a folder that refuses new files falls back to rewriting the file
    // in place; on a full disk that could cut the old file short.
    return old && (errno == EACCES || errno == EPERM) ? Replacement::kInPlace : Replacement::kFailed;
  }
  const auto discard = [&temporary](Replacement outcome) {
    unlink(temporary.c_str());
    return outcome;
  };
  if (!WriteAll(fd.get(), content)) return discard(Replacement::kFailed);
  if (!old) {
    if (fchmod(fd.get(), NewFileMode()) != 0) return discard(Replacement::kFailed);
  } else if (!CarryOverAttributes(fd.get(), *old)) {
    // A replacement would hand the file to another owner or group (a save by
    // another user of the file's group) or change its mode: the file is
    // rewritten in place, which keeps them.
    return discard(Replacement::kInPlace);
  }
  if (fsync(fd.get()) != 0) return discard(Replacement::kFailed);
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    // A settings file that is a mount point of its own (a bind mount) cannot
    // be renamed over (EBUSY), nor one that lies on another file system than
    // the name in its folder (EXDEV), though it can be written.
    const bool cannotRename = errno == EBUSY || errno == EXDEV;
    return discard(old && cannotRename ? Replacement::kInPlace : Replacement::kFailed);
  }
  return fd.Close() ? Replacement::kDone : Replacement::kFailed;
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
      if (!S_ISREG(old->st_mode) || ReadOnlyByMode(*old)) return false;
      if (faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0) return false;
    }

    const std::string folder = FolderOf(*target);
    // A read-only folder keeps its settings file as it is, even one that
    // could be rewritten in place: the folder's owner chose so. (A folder
    // of another user that only this user may not write is no such choice:
    // a file there that it may write is rewritten in place.)
    struct stat folderInfo {};
    if (stat(folder.c_str(), &folderInfo) != 0 || ReadOnlyByMode(folderInfo)) return false;
    const Descriptor lock(LockFolder(folder));
    if (lock.get() < 0) return false;
    // The lock is held until the file is complete under its name: saves of
    // several copies of the program follow one another.
    Replacement outcome = Replacement::kInPlace;
    // A file with a second name would lose it to a rename: it is rewritten
    // in place, so that every name shows the new content.
    if (!old || old->st_nlink == 1) {
      outcome = ReplaceThroughTemporary(*target, old, folder + "/." + NameOf(*target) + ".tmp", content);
    }
    if (outcome == Replacement::kInPlace) return old && WriteInPlace(*target, *old, content);
    if (outcome == Replacement::kFailed) return false;
    // Makes the rename itself durable; the data is safe either way.
    fsync(lock.get());
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace settings
