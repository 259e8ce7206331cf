# SPDX-License-Identifier: MIT
"""What the page's tests share: the page's address, a browser with a page
open on it, the controls as the expected layout table names them, and a
check that reports every failure before the test ends."""
import argparse
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(__file__))
import cdp  # noqa: E402

SILVER = (192, 192, 192)
WHITE = (255, 255, 255)


def arguments(*extra):
    parser = argparse.ArgumentParser()
    parser.add_argument("page", help="the built tavoline32.html")
    for name in extra:
        parser.add_argument(name)
    return parser.parse_args()


def file_url(path):
    return pathlib.Path(path).resolve().as_uri()


class Checks:
    def __init__(self, name):
        self.name = name
        self.failures = []

    def equal(self, what, got, expected):
        if got != expected:
            self.failures.append(f"{what}: got {got!r}, expected {expected!r}")

    def true(self, what, value):
        if not value:
            self.failures.append(what)

    def end(self):
        for failure in self.failures:
            print(f"FAIL {failure}")
        print(f"{self.name}: {'FAILED' if self.failures else 'passed'}")
        sys.exit(1 if self.failures else 0)


def read_layout(path):
    """The expected table: (window rows {key: values}, fonts {kind: (height, weight)}, controls [dict])."""
    window, fonts, controls = {}, {}, []
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        if cells[0] == "window":
            window[cells[1]] = cells[2:]
        elif cells[0] == "font":
            fonts[cells[1]] = (int(cells[2]), cells[3])
        elif cells[0] == "control":
            name, kind, left, top, width, height, tab, caption, key = cells[1:10]
            controls.append({"name": name, "kind": kind, "rect": [int(left), int(top), int(width), int(height)],
                             "tab": None if tab == "-" else int(tab), "caption": None if caption == "-" else caption,
                             "key": None if key == "-" else key})
    return window, fonts, controls


def open_page(browser, page_path, **metrics):
    page = browser.new_page(**metrics)
    page.navigate(file_url(page_path))
    return page
