// SPDX-License-Identifier: MIT
// A fresh folder per test, removed with everything in it afterwards, and
// byte-exact file helpers.
#pragma once

#include <set>
#include <string>

namespace settings_test {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
// The names in `folder`, hidden ones included.
std::set<std::string> FolderNames(const std::string& folder);

}  // namespace settings_test
