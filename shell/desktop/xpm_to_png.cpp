// Writes the emblem as a 32-bit RGBA PNG for the desktop's icon theme.
// Reads the XPM that the window compiles in, so the two never drift apart.
// No image library: the PNG uses stored (uncompressed) deflate blocks.
#include "window/emblem.xpm"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Works bit by bit with the reflected polynomial. 0u - (crc & 1u) is all ones when the low bit is
// set and 0 otherwise, so the polynomial is applied without a branch. Inverting at both ends lets
// an earlier result be passed in as crc to continue over more data.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Most significant byte first, the order that both PNG fields and the Adler-32 trailer need.
void put32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(Bytes& png, const char* type, const Bytes& body) {
  // The length counts the body alone, while the checksum below covers the type and the body.
  put32(png, static_cast<std::uint32_t>(body.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  png.insert(png.end(), typed.begin(), typed.end());
  put32(png, crc32(typed.data(), typed.size()));
}

// zlib stream of stored blocks (each at most 65535 bytes) with its Adler-32.
Bytes zlibStored(const Bytes& raw) {
  // The two header bytes read as one number, 0x7801 = 30721 = 31 * 991; zlib requires a multiple
  // of 31.
  Bytes z{0x78, 0x01};
  std::size_t at = 0;
  // The body runs once even for empty input, because the stream needs a final block. 70000 bytes
  // give a block of 65535 with flag 0 and one of 4465 with flag 1.
  do {
    const std::size_t len = std::min<std::size_t>(raw.size() - at, 65535);
    const bool last = at + len == raw.size();
    z.push_back(last ? 1 : 0);
    // The length goes low byte first, followed by its ones' complement, which a decoder compares
    // with it.
    z.push_back(static_cast<std::uint8_t>(len));
    z.push_back(static_cast<std::uint8_t>(len >> 8));
    z.push_back(static_cast<std::uint8_t>(~len));
    z.push_back(static_cast<std::uint8_t>(~len >> 8));
    z.insert(z.end(), raw.begin() + at, raw.begin() + at + len);
    at += len;
  } while (at < raw.size());
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    // Reducing at every step keeps both sums below 65521, so neither addition can overflow and
    // each fits its 16-bit half of the trailer.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);
  return z;
}

[[noreturn]] void fail(const char* why) {
  std::fprintf(stderr, "xpm_to_png: %s\n", why);
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) fail("usage: xpm_to_png OUT.png");
  int width = 0, height = 0, colours = 0, perPixel = 0;
  std::istringstream header(emblem_xpm[0]);
  if (!(header >> width >> height >> colours >> perPixel) || perPixel != 1) fail("unsupported XPM header");

  std::map<char, std::uint32_t> rgba;  // 0xRRGGBBAA
  for (int i = 1; i <= colours; ++i) {
    const std::string line = emblem_xpm[i];
    // The key is the line's first character and the colour is whatever follows the last space: "+
    // c #FF8000" maps '+' to 0xFF8000FF.
    const std::string value = line.substr(line.rfind(' ') + 1);
    if (value == "None") {
      rgba[line[0]] = 0;
    } else if (value.size() == 7 && value[0] == '#') {
      rgba[line[0]] = (static_cast<std::uint32_t>(std::strtoul(value.c_str() + 1, nullptr, 16)) << 8) | 0xFF;
    } else {
      fail("unsupported XPM colour");
    }
  }

  Bytes raw;
  for (int y = 0; y < height; ++y) {
    const char* row = emblem_xpm[1 + colours + y];
    // Checked before the pixels are read, so row[x] stays inside the string.
    if (std::strlen(row) != static_cast<std::size_t>(width)) fail("XPM row of wrong width");
    // Each row starts with its own filter byte, so raw holds height * (1 + 4 * width) bytes.
    raw.push_back(0);  // filter: none
    for (int x = 0; x < width; ++x) {
      const auto found = rgba.find(row[x]);
      if (found == rgba.end()) fail("XPM pixel of undeclared colour");
      put32(raw, found->second);
    }
  }

  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  put32(ihdr, static_cast<std::uint32_t>(width));
  put32(ihdr, static_cast<std::uint32_t>(height));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  chunk(png, "IHDR", ihdr);
  chunk(png, "IDAT", zlibStored(raw));
  chunk(png, "IEND", {});

  std::FILE* out = std::fopen(argv[1], "wb");
  // fclose counts as part of the write, since buffered bytes may fail to reach the disk only then.
  if (!out || std::fwrite(png.data(), 1, png.size(), out) != png.size() || std::fclose(out) != 0) fail("cannot write the PNG");
  return 0;
}
