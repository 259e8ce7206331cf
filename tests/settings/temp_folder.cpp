// SPDX-License-Identifier: MIT
#include "tests/settings/temp_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace settings_test {

// Makes a folder of its own for a test, deletes it with the object, and reads, writes and lists
// files for the checks. mkdtemp fills in the X's within the string it is given, so path_ is taken
// from that buffer only after success.
TempFolder::TempFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "settings-test.XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = name;
}

TempFolder::~TempFolder() {
  // Tests take permissions away; give them back so that everything goes.
  std::error_code ignored;
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // is_directory follows symbolic links, so links are left out; otherwise the rights of a folder
    // outside this one could change. The rights are added before the iterator moves on, which is
    // when it opens the subfolder.
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    }
  }
  // Removing entries needs write permission on the folder that holds them, so the top folder gets
  // its rights back too.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // Binary mode keeps "\r\n" as given, and truncating drops the rest of a longer old file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unreadable file throws, so it cannot be mistaken for an empty one, which gives an
  // empty string.
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lists direct entries only, not those in subfolders. The set sorts them, so comparisons do not
// depend on the order the file system returns.
std::set<std::string> FolderNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace settings_test
