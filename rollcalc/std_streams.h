// SPDX-License-Identifier: MIT
// rollcalc's standard streams as the platform has them: UTF-8 bytes to files
// and pipes, unchanged (no line-end translation); on a Windows console the
// same text as UTF-16, so that the Japanese messages read right there.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace rollcalc {

// Sets the standard streams up for byte input and output. Called first.
void PrepareStandardStreams();

// Writes up to `size` bytes to the descriptor: the count written, or -1 with
// errno set.
long WriteBytes(int fd, const char* data, std::size_t size);

// Writes `text` to a standard stream (stdout or stderr); a failure shows in
// ferror(stream).
void PutText(std::FILE* stream, std::string_view text);

}  // namespace rollcalc
