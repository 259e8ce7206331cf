// SPDX-License-Identifier: MIT
#include "shell/rollcalc/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rollcalc {
namespace {

std::string_view WithoutCr(const char* begin, std::size_t size) {
  if (size > 0 && begin[size - 1] == '\r') --size;
  return {begin, size};
}

}  // namespace

// block_size must be above 0: Fill grows the buffer by doubling, and a read into no space returns
// 0, which counts as the end of the input.
LineReader::LineReader(int fd, std::size_t block_size)
    : fd_(fd), buffer_(block_size) {}

bool LineReader::Next(std::string_view& line) {
  for (;;) {
    const char* data = buffer_.data();
    const char* from = data + begin_ + scanned_;
    if (const void* lf = std::memchr(from, '\n', end_ - begin_ - scanned_)) {
      const char* stop = static_cast<const char*>(lf);
      line = WithoutCr(data + begin_, stop - (data + begin_));
      begin_ = stop + 1 - data;
      scanned_ = 0;
      return true;
    }
    // Remembers that the pending bytes hold no LF, so after the next Fill the search starts at the
    // new bytes and a long line is not scanned again from its start.
    scanned_ = end_ - begin_;
    if (at_end_) {
      // After a read error the unfinished rest is held back, since it may be a cut-off line;
      // complete lines before it have already been returned.
      if (begin_ == end_ || error_ != 0) return false;
      line = WithoutCr(data + begin_, end_ - begin_);
      begin_ = end_;
      scanned_ = 0;
      return true;
    }
    Fill();
  }
}

void LineReader::Fill() {
  // Moving the rest overwrites the bytes of earlier lines, which ends the life of the view
  // returned last.
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  for (;;) {
    ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (got > 0) {
      end_ += static_cast<std::size_t>(got);
      return;
    }
    // A signal interrupted the read before any data came, so it is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error_ = errno;
    // Set after an error as well, so Next does not read from the descriptor again.
    at_end_ = true;
    return;
  }
}

}  // namespace rollcalc
