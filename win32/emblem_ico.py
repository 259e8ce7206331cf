#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the emblem XPM as a Windows icon with one image for each size
# asked, in 32-bit colour with alpha: up to 48 px a bottom-up BGRA bitmap
# with its AND mask (which systems before the alpha channel use), 256 px as
# PNG (as Windows keeps its large images). The emblem is scaled
# nearest-neighbour, as for the Linux theme icons, so the pixel art stays
# sharp. The output depends on the input alone (no time, no random data).
# Usage: emblem_ico.py IN.xpm OUT.ico SIZE...
import re
import struct
import sys
import zlib

PNG_FROM = 256  # images of this size and up are stored as PNG


def read_xpm(path):
    """The picture as rows of (r, g, b, a)."""
    strings = re.findall(r'"([^"]*)"', open(path, encoding="utf-8").read())
    width, height, ncolors, cpp = map(int, strings[0].split()[:4])
    colours = {}
    for line in strings[1:1 + ncolors]:
        key, value = line[:cpp], line[cpp:].split()[-1]
        colours[key] = (0, 0, 0, 0) if value.lower() == "none" else tuple(
            int(value[i:i + 2], 16) for i in (1, 3, 5)) + (255,)
    rows = strings[1 + ncolors:1 + ncolors + height]
    return [[colours[row[x * cpp:(x + 1) * cpp]] for x in range(width)] for row in rows]


def scaled(pixels, size):
    height, width = len(pixels), len(pixels[0])
    return [[pixels[y * height // size][x * width // size] for x in range(size)] for y in range(size)]


def bitmap(pixels):
    size = len(pixels)
    colour, mask = bytearray(), bytearray()
    for row in reversed(pixels):  # bottom-up, as in a bitmap
        colour += b"".join(bytes((b, g, r, a)) for r, g, b, a in row)
        bits = "".join("1" if a == 0 else "0" for *_, a in row)
        line = int(bits, 2).to_bytes((size + 7) // 8, "big")
        mask += line + bytes((-len(line)) % 4)
    # The header's height counts the colour image and the mask.
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + bytes(colour) + bytes(mask)


def png(pixels):
    size = len(pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(source, target, sizes):
    emblem = read_xpm(source)
    images = [(size, png(scaled(emblem, size)) if size >= PNG_FROM else bitmap(scaled(emblem, size)))
              for size in sizes]
    offset = 6 + 16 * len(images)
    with open(target, "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, len(images)))
        for size, data in images:
            # A size of 256 is written as 0 in the directory's byte.
            out.write(struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset))
            offset += len(data)
        for _, data in images:
            out.write(data)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit("usage: emblem_ico.py IN.xpm OUT.ico SIZE...")
    main(sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]])
