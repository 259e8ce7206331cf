// SPDX-License-Identifier: MIT
#include "rollcalc/std_streams.h"

#include <unistd.h>

namespace rollcalc {

// Passes bytes straight through to the descriptor or the stdio stream, with no mode to set up
// first.
void PrepareStandardStreams() {}

long WriteBytes(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }

void PutText(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

}  // namespace rollcalc
