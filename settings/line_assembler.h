// SPDX-License-Identifier: MIT
// Lines of a text that arrives in pieces: a line cut by the end of one
// piece is carried into the next.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace settings {

class LineAssembler {
 public:
  using LineTaker = std::function<bool(std::string_view line)>;

  // Hands `take` every line that `piece` completes, without its LF. True as
  // soon as `take` returns true (it wants no more lines).
  bool Feed(std::string_view piece, const LineTaker& take);
  // Hands `take` the last line when the text does not end in LF.
  void Finish(const LineTaker& take);

 private:
  std::string carried_;  // the start of a line that the last piece cut
};

// Reads a text in pieces of 64 KiB with `read` (it fills at most `size`
// bytes and returns how many, 0 at the end, a negative count on failure) and
// hands `take` each line until it returns true. False when a read failed or
// memory ran out.
bool ReadLinesInPieces(const std::function<long long(char* buffer, std::size_t size)>& read,
                       const LineAssembler::LineTaker& take) noexcept;

}  // namespace settings
