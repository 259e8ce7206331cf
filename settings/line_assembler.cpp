// SPDX-License-Identifier: MIT
#include "settings/line_assembler.h"

namespace settings {

bool LineAssembler::Feed(std::string_view piece, const LineTaker& take) {
  for (std::size_t lf; (lf = piece.find('\n')) != std::string_view::npos; piece.remove_prefix(lf + 1)) {
    std::string_view line = piece.substr(0, lf);
    if (!carried_.empty()) line = carried_.append(line);
    if (take(line)) return true;
    carried_.clear();
  }
  carried_.append(piece);
  return false;
}

void LineAssembler::Finish(const LineTaker& take) {
  if (!carried_.empty()) take(carried_);
}

}  // namespace settings
