// SPDX-License-Identifier: MIT
// Reads a file descriptor in large blocks and hands out its lines as views
// into the block buffer, without copying them. A line may be at most
// kMaxLineBytes long: memory stays bounded whatever the input.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace rollcalc {

// What LineReader::Next found.
enum class LineStatus {
  kLine,     // a line, in the view
  kTooLong,  // a line longer than the limit; its bytes are skipped
  kEnd,      // the end of the input, or a read error (LineReader::error)
};

class LineReader {
 public:
  // Well above the longest field texts a batch needs (tens of megabytes).
  static constexpr std::size_t kMaxLineBytes = std::size_t{64} << 20;

  explicit LineReader(int fd, std::size_t block_size = std::size_t{1} << 20,
                      std::size_t max_line_bytes = kMaxLineBytes);

  // The next line without its LF or CR LF ending. A last line without LF is
  // still a line. One UTF-8 byte order mark at the very start of the input
  // is no part of the first line (Windows editors save files so). A line of more than max_line_bytes (without its ending)
  // is kTooLong as soon as that is known; the rest of it is read past
  // without being held. The view stays valid until the next call. Throws
  // std::bad_alloc when the buffer cannot grow to hold a line.
  LineStatus Next(std::string_view& line);

  // errno of the read that failed, 0 when none did.
  int error() const { return error_; }

 private:
  struct FreeBuffer {
    void operator()(char* p) const { std::free(p); }
  };

  // Moves the unread rest to the front and reads the next block after it;
  // the buffer grows only for a line longer than it.
  void Fill();
  void Grow();
  // Skips a byte order mark at the start; false while too few bytes are
  // read to tell.
  bool PassByteOrderMark();
  // Forgets every byte read so far (of a line too long to keep).
  void Drop() { begin_ = scanned_ = end_ = 0; }

  int fd_;
  std::size_t max_line_;
  std::unique_ptr<char, FreeBuffer> buffer_;
  std::size_t size_ = 0;     // bytes allocated
  std::size_t begin_ = 0;    // first unread byte
  std::size_t scanned_ = 0;  // bytes from begin_ on known to hold no LF
  std::size_t end_ = 0;      // end of the bytes read
  bool skipping_ = false;    // reading past the rest of a too long line
  bool started_ = false;     // the start was looked at for a byte order mark
  bool at_end_ = false;
  int error_ = 0;
};

}  // namespace rollcalc
