# SPDX-License-Identifier: MIT
"""The expected window (layout.tsv beside this file), for the end-to-end
tests of both programs: where each control is, what each keypad key types,
the tab order."""
import os

_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "layout.tsv")


def _read():
    window, fonts, controls = {}, {}, []
    with open(_TABLE, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = [None if v == "-" else v for v in line.split("\t")]
            if fields[0] == "window":
                window[fields[1]] = fields[2] if fields[1] == "caption" else tuple(map(int, fields[2:4]))
            elif fields[0] == "font":
                fonts[fields[1]] = (int(fields[2]), fields[3] == "bold")
            elif fields[0] == "control":
                name, kind, left, top, width, height, tab, caption, types = fields[1:]
                controls.append({"name": name, "kind": kind, "rect": (int(left), int(top), int(width), int(height)),
                                 "tab": None if tab is None else int(tab), "caption": caption or "",
                                 "types": types})
            else:
                raise ValueError(f"{_TABLE}: cannot read {line!r}")
    return window, fonts, controls


_WINDOW, FONTS, CONTROLS = _read()
CAPTION = _WINDOW["caption"]
CLIENT_SIZE = _WINDOW["client"]
DESIGNED_POSITION = _WINDOW["position"]
# Left, top, width, height within the client area at 96 dpi, by name.
LAYOUT = {c["name"]: c["rect"] for c in CONTROLS}
# The keypad key of each character.
KEYPAD = {c["types"]: c["name"] for c in CONTROLS if c["types"]}
TAB_ORDER = [c["name"] for c in sorted((c for c in CONTROLS if c["tab"] is not None), key=lambda c: c["tab"])]
