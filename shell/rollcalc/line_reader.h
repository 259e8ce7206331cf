// SPDX-License-Identifier: MIT
// Reads a file descriptor in large blocks and hands out its lines as views
// into the block buffer, without copying them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace rollcalc {

class LineReader {
 public:
  explicit LineReader(int fd, std::size_t block_size = std::size_t{1} << 20);

  // The next line without its LF or CR LF ending; false at the end of the
  // input or after a read error. A last line without LF is still a line.
  // The view stays valid until the next call.
  bool Next(std::string_view& line);

  // errno of the read that failed, 0 when none did.
  int error() const { return error_; }

 private:
  // Moves the unread rest to the front and reads the next block after it;
  // the buffer grows only for a line longer than it.
  void Fill();

  int fd_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;    // first unread byte
  std::size_t scanned_ = 0;  // bytes from begin_ on known to hold no LF
  std::size_t end_ = 0;      // end of the bytes read
  bool at_end_ = false;
  int error_ = 0;
};

}  // namespace rollcalc
