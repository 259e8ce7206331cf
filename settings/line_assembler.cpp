// SPDX-License-Identifier: MIT
#include "settings/line_assembler.h"

#include <exception>
#include <vector>

namespace settings {

bool LineAssembler::Feed(std::string_view piece, const LineTaker& take) {
  for (std::size_t lf; (lf = piece.find('\n')) != std::string_view::npos; piece.remove_prefix(lf + 1)) {
    std::string_view line = piece.substr(0, lf);
    // The view points into piece or carried_, so take must use it before returning. Pieces "a=1",
    // LF, "b" and then "=2", LF give the lines "a=1" and "b=2".
    if (!carried_.empty()) line = carried_.append(line);
    if (take(line)) return true;
    carried_.clear();
  }
  carried_.append(piece);
  return false;
}

void LineAssembler::Finish(const LineTaker& take) {
  // A text that ends in LF leaves nothing carried, so no extra empty line is handed over.
  if (!carried_.empty()) take(carried_);
}

bool ReadLinesInPieces(const std::function<long long(char* buffer, std::size_t size)>& read,
                       const LineAssembler::LineTaker& take) noexcept {
  try {
    // Allocated inside the try, so that running out of memory returns false instead of terminating
    // this noexcept function.
    std::vector<char> piece(64 * 1024);
    LineAssembler lines;
    for (;;) {
      const long long n = read(piece.data(), piece.size());
      if (n < 0) return false;
      if (n == 0) break;
      if (lines.Feed(std::string_view(piece.data(), static_cast<std::size_t>(n)), take)) return true;
    }
    lines.Finish(take);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace settings
