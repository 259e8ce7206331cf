// SPDX-License-Identifier: MIT
#include "rollcalc/line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace rollcalc {
namespace {

std::string_view WithoutCr(const char* begin, std::size_t size) {
  if (size > 0 && begin[size - 1] == '\r') --size;
  return {begin, size};
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineReader::LineReader(int fd, std::size_t block_size, std::size_t max_line_bytes)
    : fd_(fd), max_line_(max_line_bytes) {
  size_ = std::max<std::size_t>(1, std::min(block_size, max_line_ + 2));
  buffer_.reset(static_cast<char*>(std::malloc(size_)));
  if (!buffer_) throw std::bad_alloc();
}

bool LineReader::PassByteOrderMark() {
  const std::string_view read(buffer_.get() + begin_, end_ - begin_);
  // (A buffer too small to hold the mark cannot wait for it.)
  const bool can_wait = !at_end_ && max_line_ + 2 >= kByteOrderMark.size();
  if (read.size() < kByteOrderMark.size() && can_wait && kByteOrderMark.starts_with(read)) return false;
  if (read.starts_with(kByteOrderMark)) begin_ += kByteOrderMark.size();
  started_ = true;
  return true;
}

LineStatus LineReader::Next(std::string_view& line) {
  for (;;) {
    if (!started_ && !PassByteOrderMark()) {
      Fill();
      continue;
    }
    const char* data = buffer_.get();
    const std::size_t pending = end_ - begin_;
    if (const void* lf = std::memchr(data + begin_ + scanned_, '\n', pending - scanned_)) {
      const std::size_t length = static_cast<const char*>(lf) - (data + begin_);
      const std::string_view text = WithoutCr(data + begin_, length);
      begin_ += length + 1;
      scanned_ = 0;
      if (skipping_) {  // the end of a line already answered as too long
        skipping_ = false;
        continue;
      }
      if (text.size() > max_line_) return LineStatus::kTooLong;
      line = text;
      return LineStatus::kLine;
    }
    if (skipping_) {
      Drop();
    } else if (pending > max_line_ + 1) {
      // Too long even if the next bytes are CR LF.
      skipping_ = true;
      Drop();
      return LineStatus::kTooLong;
    } else {
      scanned_ = pending;
    }
    if (at_end_) {
      if (begin_ == end_ || error_ != 0) return LineStatus::kEnd;
      const std::string_view text = WithoutCr(data + begin_, end_ - begin_);
      Drop();
      if (text.size() > max_line_) return LineStatus::kTooLong;
      line = text;
      return LineStatus::kLine;
    }
    Fill();
  }
}

void LineReader::Fill() {
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == size_) Grow();
  for (;;) {
    ssize_t got = ::read(fd_, buffer_.get() + end_, size_ - end_);
    if (got > 0) {
      end_ += static_cast<std::size_t>(got);
      return;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error_ = errno;
    at_end_ = true;
    return;
  }
}

void LineReader::Grow() {
  // Room for the longest line with its CR LF, and one byte more that tells
  // a longer line; realloc moves a large block by remapping its pages, so
  // growing does not hold the line twice.
  const std::size_t limit = max_line_ + 2;
  const std::size_t size = size_ >= limit / 2 ? limit : size_ * 2;
  char* grown = static_cast<char*>(std::realloc(buffer_.get(), size));
  if (grown == nullptr) throw std::bad_alloc();
  buffer_.release();
  buffer_.reset(grown);
  size_ = size;
}

}  // namespace rollcalc
