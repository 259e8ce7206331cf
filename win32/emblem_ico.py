#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the emblem XPM as a Windows icon: one 32 x 32 image in 16 colours
# (4 bits per pixel, indices into the standard Windows 16-colour palette)
# with its one-bit transparency mask.  Usage: emblem_ico.py IN.xpm OUT.ico
import re
import struct
import sys

PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
           (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def read_xpm(path):
    strings = re.findall(r'"([^"]*)"', open(path, encoding="utf-8").read())
    width, height, ncolors, cpp = map(int, strings[0].split()[:4])
    colours = {}
    for line in strings[1:1 + ncolors]:
        key, value = line[:cpp], line[cpp:].split()[-1]
        colours[key] = None if value.lower() == "none" else tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    rows = strings[1 + ncolors:1 + ncolors + height]
    return width, height, [[colours[row[x * cpp:(x + 1) * cpp]] for x in range(width)] for row in rows]


def main(source, target):
    width, height, pixels = read_xpm(source)
    xor, mask = bytearray(), bytearray()
    for row in reversed(pixels):  # bottom-up, as in a bitmap
        nibbles = [0 if p is None else PALETTE.index(p) for p in row]
        xor += bytes((nibbles[x] << 4) | nibbles[x + 1] for x in range(0, width, 2))
        bits = "".join("1" if p is None else "0" for p in row)
        mask += int(bits, 2).to_bytes(width // 8, "big") + bytes((-(width // 8)) % 4)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    image = header + palette + bytes(xor) + bytes(mask)
    with open(target, "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, 1))
        out.write(struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 22))
        out.write(image)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
