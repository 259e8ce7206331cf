#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The walkthrough's reading of a box's glyphs (box_glyphs.py) on lines
# drawn here: texts in the IPA face pass, and each way a face can lose
# its characters fails with its reason. Usage: box_glyphs_test.py
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import box_glyphs  # noqa: E402

FACE = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"
FAULT = "0 による浮動小数点数除算."
READ_ONLY = "Z:\\tmp\\tavoline32-e2e-a8e8e8\\tavoline32.ini に書き込めません."
BACKGROUND, INK = 240, 0


def drawn(text):
    """`text` in the IPA face at the boxes' size, as rows of grey values."""
    pgm = subprocess.run(["convert", "-background", "#f0f0f0", "-fill", "black", "-font", FACE, "-pointsize", "12",
                          f"label:{text}", "-colorspace", "gray", "-depth", "8", "pgm:-"], capture_output=True,
                         check=True).stdout
    _, size, _, pixels = pgm.split(b"\n", 3)
    width, height = map(int, size.split())
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


def boxes_after(rows, count):
    """`rows` with `count` outlines of 6 x 10 pixels after them, one apart,
    as a face without the characters draws them."""
    height = max(len(rows), 12)
    rows = [bytes(r) for r in rows] + [bytes([BACKGROUND] * len(rows[0]))] * (height - len(rows))
    box = [[INK] * 6] + [[INK] + [BACKGROUND] * 4 + [INK] for _ in range(8)] + [[INK] * 6]
    extra = []
    for y in range(height):
        line = []
        for _ in range(count):
            line += [BACKGROUND] + (box[y - 1] if 1 <= y <= 10 else [BACKGROUND] * 6)
        extra.append(bytes(line))
    return [r + e for r, e in zip(rows, extra)]


CASES = [
    # (what, rows, text, the start of the reason, or None)
    ("the fault in the IPA face", lambda: drawn(FAULT), FAULT, None),
    ("a path beside Japanese (letters that repeat)", lambda: drawn(READ_ONLY), READ_ONLY, None),
    ("empty boxes for the Japanese", lambda: boxes_after(drawn("0 "), 11), FAULT, "11 of its"),
    ("one glyph for every Japanese character", lambda: drawn("0 " + "？" * 11 + "."), FAULT, "one glyph drawn"),
    ("the Japanese not drawn", lambda: drawn("0 ."), FAULT, "2 glyphs for 13"),
]


def main():
    failed = 0
    for what, rows, text, reason in CASES:
        pieces = box_glyphs.glyphs(rows())
        why = box_glyphs.lost_face(pieces, text)
        ok = why is None if reason is None else why is not None and why.startswith(reason)
        print(("ok   " if ok else "FAIL ") + what + ("" if ok else f": {why!r}\n" + box_glyphs.picture(pieces)))
        failed += not ok
    print(f"{failed} failed" if failed else "box glyphs: passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
