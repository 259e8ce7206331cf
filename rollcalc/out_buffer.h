// SPDX-License-Identifier: MIT
// Collects output in one large buffer and writes it to a file descriptor in
// big blocks.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace rollcalc {

class OutBuffer {
 public:
  explicit OutBuffer(int fd, std::size_t capacity = std::size_t{1} << 20);

  void Append(std::string_view bytes);
  void Append(char byte);
  // Writes what is buffered. After a failed write the rest is dropped.
  void Flush();

  // errno of the write that failed, 0 when none did.
  int error() const { return error_; }

 private:
  void WriteAll(const char* data, std::size_t size);

  int fd_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  int error_ = 0;
};

}  // namespace rollcalc
