// SPDX-License-Identifier: MIT
#include "rollcalc/out_buffer.h"

#include <cerrno>
#include <cstring>

#include "rollcalc/std_streams.h"

namespace rollcalc {

// Sends bytes to the descriptor in the order given: whatever is buffered goes out before a piece
// too large for the free room, and the first error other than EINTR ends all further writing.
OutBuffer::OutBuffer(int fd, std::size_t capacity)
    : fd_(fd), buffer_(capacity) {}

void OutBuffer::AppendLarge(std::string_view bytes) {
  Flush();
  if (bytes.size() > buffer_.size()) {
    WriteAll(bytes.data(), bytes.size());
    return;
  }
  // The flush set used_ to 0, so a piece of exactly the capacity still fits.
  std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void OutBuffer::MakeRoom(std::size_t size) {
  Flush();
  if (size > buffer_.size()) buffer_.resize(size);
}

void OutBuffer::Flush() {
  WriteAll(buffer_.data(), used_);
  used_ = 0;
}

void OutBuffer::WriteAll(const char* data, std::size_t size) {
  while (size > 0 && error_ == 0) {
    const long put = WriteBytes(fd_, data, size);
    if (put < 0) {
      if (errno != EINTR) error_ = errno;
      continue;
    }
    data += put;
    size -= static_cast<std::size_t>(put);
  }
}

}  // namespace rollcalc
