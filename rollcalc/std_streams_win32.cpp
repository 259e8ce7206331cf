// SPDX-License-Identifier: MIT
// Binary mode for all three streams: in text mode every line would end in
// CR LF and a Ctrl-Z byte would end the input. A console is written with
// WriteConsoleW, since it shows bytes in its own code page, not UTF-8.
#include "rollcalc/std_streams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <climits>

#include "platform/wide_text.h"

namespace rollcalc {
namespace {

// The console behind the descriptor, or null when it is a file or a pipe.
HANDLE ConsoleOf(int fd) {
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return nullptr;
  return handle;
}

bool WriteConsoleText(HANDLE console, std::string_view text) {
  const std::wstring wide = win32::Widen(text);
  std::wstring_view rest(wide);
  while (!rest.empty()) {
    DWORD put = 0;
    const DWORD want = rest.size() > 16384 ? 16384 : static_cast<DWORD>(rest.size());
    if (!WriteConsoleW(console, rest.data(), want, &put, nullptr) || put == 0) return false;
    rest.remove_prefix(put);
  }
  return true;
}

}  // namespace

void PrepareStandardStreams() {
  _setmode(0, _O_BINARY);
  _setmode(1, _O_BINARY);
  _setmode(2, _O_BINARY);
}

long WriteBytes(int fd, const char* data, std::size_t size) {
  if (const HANDLE console = ConsoleOf(fd)) {
    if (WriteConsoleText(console, std::string_view(data, size))) return static_cast<long>(size);
    errno = EIO;
    return -1;
  }
  return _write(fd, data, size > INT_MAX ? INT_MAX : static_cast<unsigned>(size));
}

void PutText(std::FILE* stream, std::string_view text) {
  if (const HANDLE console = ConsoleOf(_fileno(stream))) {
    std::fflush(stream);
    if (!WriteConsoleText(console, text)) std::fputc(0, stream);  // marks the failure in ferror
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace rollcalc
