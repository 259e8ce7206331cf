# SPDX-License-Identifier: MIT
"""The page's emblem against the picture it is made from (calc/emblem.xpm):
the installable page's PNG icons are the emblem scaled by whole pixels, and
the SVG that the page's picture holds inline, that the single file carries
as its icon and that the app serves paints the emblem's pixels.
Usage: test_icons.py PAGE.html APP_FOLDER EMBLEM.xpm"""
import html
import json
import os
import re
import sys
import urllib.parse

sys.path.insert(0, os.path.dirname(__file__))
import cdp  # noqa: E402
import page_test  # noqa: E402

RECT = re.compile(r'<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="#([0-9a-f]{6})"/>')


def emblem(path):
    """The XPM's pixels as rows of (r, g, b, a); transparent as (0, 0, 0, 0)."""
    strings = re.findall(r'"([^"]*)"', open(path, encoding="utf-8").read())
    width, height, count, _ = map(int, strings[0].split())
    colours = {}
    for line in strings[1:1 + count]:
        value = line.split()[-1]
        colours[line[0]] = (0, 0, 0, 0) if value == "None" else (
            int(value[1:3], 16), int(value[3:5], 16), int(value[5:7], 16), 255)
    return [[colours[c] for c in row] for row in strings[1 + count:1 + count + height]]


def painted(svg, width, height):
    """The pixels an SVG of one rectangle per run paints, or None when a
    pixel is painted twice or an element is of another form."""
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    rects = RECT.findall(svg)
    if len(rects) != svg.count("<rect"):
        return None
    for x, y, w, fill in rects:
        for i in range(int(x), int(x) + int(w)):
            if pixels[int(y)][i][3]:
                return None
            pixels[int(y)][i] = tuple(bytes.fromhex(fill)) + (255,)
    return pixels


def unlike(pixels, picture):
    """The first places where `pixels` differ from the emblem's (all of
    them when the SVG could not be painted)."""
    if pixels is None:
        return "not one rectangle per run of pixels"
    return [(x, y) for y, row in enumerate(picture) for x, p in enumerate(row) if pixels[y][x] != p][:5]


def main():
    page, app, xpm = sys.argv[1:]
    check = page_test.Checks("the page's emblem")
    picture = emblem(xpm)
    height, width = len(picture), len(picture[0])

    manifest = json.load(open(os.path.join(app, "manifest.webmanifest"), encoding="utf-8"))
    pngs = [icon for icon in manifest["icons"] if icon["type"] == "image/png"]
    check.true("the manifest names PNG icons", pngs)
    for icon in pngs:
        size = int(icon["sizes"].split("x")[0])
        w, h, pixel = cdp.decode_png(open(os.path.join(app, icon["src"]), "rb").read(), alpha=True)
        check.equal(f"{icon['src']}: its size", (w, h), (size, size))
        k = size // width
        check.equal(f"{icon['src']}: a whole multiple of the emblem", k * width, size)
        wrong = [(x, y) for y in range(h) for x in range(w)
                 if (pixel(x, y) if pixel(x, y)[3] else (0, 0, 0, 0)) != picture[y // k][x // k]]
        check.equal(f"{icon['src']}: pixels unlike the emblem's", wrong[:5], [])

    served = open(os.path.join(app, "emblem.svg"), encoding="utf-8").read()
    check.equal("app/emblem.svg: pixels unlike the emblem's", unlike(painted(served, width, height), picture), [])
    check.true("app/emblem.svg fills what it is placed in", 'width="100%" height="100%"' in served)

    single = open(page, encoding="utf-8").read()
    inline = re.search(r'data-name="pic"[^>]*>(<svg.*?</svg>)', single, re.S)
    check.true("the picture pic holds an SVG", inline)
    if inline:
        check.true("the picture's SVG is the one the app serves", inline.group(1).strip() == served.strip())
    link = re.search(r'<link rel="icon" href="data:image/svg\+xml,([^"]*)">', single)
    check.true("the single file has the emblem as its icon", link)
    if link:
        icon = urllib.parse.unquote(html.unescape(link.group(1))).replace("'", '"')
        check.equal("the single file's icon: pixels unlike the emblem's", unlike(painted(icon, width, height), picture),
                    [])
    check.end()


if __name__ == "__main__":
    main()
