// SPDX-License-Identifier: MIT
// Collects output in one large buffer and writes it to a file descriptor in
// big blocks.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

namespace rollcalc {

class OutBuffer {
 public:
  explicit OutBuffer(int fd, std::size_t capacity = std::size_t{1} << 20);

  // Inline: a table writes a few short pieces per cell.
  void Append(std::string_view bytes) {
    if (bytes.size() > buffer_.size() - used_) return AppendLarge(bytes);
    std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
  }
  void Append(char byte) {
    if (used_ == buffer_.size()) Flush();
    buffer_[used_++] = byte;
  }
  // Room for `size` bytes at once (flushing first when needed, and growing
  // the buffer for more than it holds); Commit then counts the bytes put
  // there.
  char* Room(std::size_t size) {
    if (size > buffer_.size() - used_) MakeRoom(size);
    return buffer_.data() + used_;
  }
  void Commit(std::size_t size) { used_ += size; }
  // Writes what is buffered. After a failed write the rest is dropped.
  void Flush();

  // errno of the write that failed, 0 when none did.
  int error() const { return error_; }

 private:
  // Bytes beyond the free room: flushed first, or written directly.
  void AppendLarge(std::string_view bytes);
  void MakeRoom(std::size_t size);
  void WriteAll(const char* data, std::size_t size);

  int fd_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  int error_ = 0;
};

}  // namespace rollcalc
