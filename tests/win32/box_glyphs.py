# SPDX-License-Identifier: MIT
# What a box's text looks like on the screen, read from its pixels: the
# glyphs of a rectangle of the X display (a box's text control, placed by
# window_text.exe --places), and whether they are the empty boxes that a
# face without the characters draws in their place. A box's text read by
# message says nothing of this: the text is right, only its face is lost.
import collections
import subprocess

INK = 200  # a grey below this is ink; the boxes' background is about 240


def grab(left, top, right, bottom):
    """The rectangle of the root window as rows of grey values."""
    width, height = right - left, bottom - top
    pgm = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "+repage",
                          "-colorspace", "gray", "-depth", "8", "pgm:-"], capture_output=True, check=True).stdout
    magic, size, _, pixels = pgm.split(b"\n", 3)
    assert magic == b"P5", magic
    width, height = map(int, size.split())
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


def _runs(flags):
    """(first, last) of each run of true values."""
    runs, start = [], None
    for i, flag in enumerate([*flags, False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            runs.append((start, i - 1))
            start = None
    return runs


def glyphs(rows):
    """The pieces of ink of each line of text, left to right: a line is a
    run of rows with ink, a piece a run of its columns with ink, trimmed to
    its own rows; each piece as a tuple of strings, '#' ink and '.' not."""
    ink = [[value < INK for value in row] for row in rows]
    pieces = []
    for top, bottom in _runs([any(row) for row in ink]):
        line = ink[top:bottom + 1]
        for left, right in _runs([any(row[x] for row in line) for x in range(len(line[0]))]):
            cells = [row[left:right + 1] for row in line]
            used = [i for i, row in enumerate(cells) if any(row)]
            pieces.append(tuple("".join("#" if c else "." for c in row) for row in cells[used[0]:used[-1] + 1]))
    return pieces


def is_empty_box(piece):
    """An outline of a rectangle and nothing inside: the glyph of a
    character the face lacks."""
    height, width = len(piece), len(piece[0])
    if height < 5 or width < 3:
        return False
    inside = [row[1:-1] for row in piece[1:-1]]
    return (set(piece[0] + piece[-1]) == {"#"} and all(row[0] == row[-1] == "#" for row in piece)
            and all(set(row) <= {"."} for row in inside))


def lost_face(pieces, text):
    """Why the glyphs of `text` are not its characters, or None when they
    look like them: the characters drawn as empty boxes, or one glyph more
    often than any character of the text comes, or too few glyphs."""
    boxes = sum(is_empty_box(p) for p in pieces)
    if boxes >= 2:
        return f"{boxes} of its {len(pieces)} glyphs are empty boxes"
    characters = collections.Counter("".join(text.split()))
    shapes = collections.Counter(p for p in pieces if len(p[0]) >= 3)
    if shapes and shapes.most_common(1)[0][1] > max(characters.values()):
        return f"one glyph drawn {shapes.most_common(1)[0][1]} times of {len(pieces)}"
    if len(pieces) * 2 < sum(characters.values()):
        return f"{len(pieces)} glyphs for {sum(characters.values())} characters"
    return None


def picture(pieces):
    """The pieces side by side, for a failure's message."""
    height = max(len(p) for p in pieces)
    return "\n".join(" ".join(p[y] if y < len(p) else "." * len(p[0]) for p in pieces) for y in range(height))
