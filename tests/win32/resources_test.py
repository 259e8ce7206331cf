#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# What Explorer, the shortcut and Apps & features read from each built
# program: the icon (one image for each size, 32-bit colour with alpha, the
# emblem's own pixels), the version information (company, product,
# description, copyright, the project's version as numbers and as text)
# and the manifest (the user's own rights, Windows 7 SP1 and later, UTF-8
# as the code page of the narrow calls). Usage:
#   resources_test.py EMBLEM.xpm VERSION SIZES COMPANY PRODUCT COPYRIGHT EXE...
# (SIZES as in "16;24;32", the values as the build sets them.)
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pe_resources as pe  # noqa: E402

WINDOWS_7 = "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"
failures = []


def check(what, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + what + (f": {detail}" if detail and not ok else ""))
    if not ok:
        failures.append(what)


def emblem(path):
    """The XPM's pixels as (r, g, b, a), top-down."""
    strings = re.findall(r'"([^"]*)"', open(path, encoding="utf-8").read())
    width, height, count, _ = map(int, strings[0].split())
    colours = {}
    for line in strings[1:1 + count]:
        value = line.split()[-1]
        colours[line[0]] = (0, 0, 0, 0) if value == "None" else (
            int(value[1:3], 16), int(value[3:5], 16), int(value[5:7], 16), 255)
    return [colours[c] for row in strings[1 + count:1 + count + height] for c in row]


def check_icon(name, resources, sizes, picture):
    if (pe.RT_GROUP_ICON, "MAINICON") not in resources:
        check(f"{name}: the icon MAINICON", False)
        return
    images = pe.icon_group(resources, "MAINICON")
    check(f"{name}: icon images of {sizes} px", [w for w, h, _, _ in images] == sizes and all(
        w == h for w, h, _, _ in images), str([(w, h) for w, h, _, _ in images]))
    for width, _, bits, image in images:
        w, h, depth, pixels = pe.image_pixels(image)
        check(f"{name}: the {width} px image is {width} x {width} in 32-bit colour", (w, h, depth, bits)
              == (width, width, 32, 32), f"{w} x {h}, {depth} bits, directory {bits}")
        alphas = {p[3] for p in pixels}
        check(f"{name}: the {width} px image is transparent round the emblem", alphas == {0, 255}, str(alphas))
        check(f"{name}: the {width} px image has only the emblem's colours",
              {p for p in pixels if p[3]} <= set(picture), str({p for p in pixels if p[3]} - set(picture)))
        if width * width == len(picture):
            check(f"{name}: the {width} px image is the emblem itself",
                  [p if p[3] else (0, 0, 0, 0) for p in pixels] == picture)


def check_version(name, resources, version, company, product, copyright_line):
    block = resources.get((pe.RT_VERSION, 1))
    if block is None:
        check(f"{name}: version information", False)
        return
    fixed, strings, translations = pe.version_info(block)
    numbers = tuple(int(part) for part in version.split(".")) + (0,) * (4 - len(version.split(".")))
    check(f"{name}: file and product version {version}",
          (fixed["signature"], fixed["file"], fixed["product"]) == (0xFEEF04BD, numbers, numbers), str(fixed))
    expected = {"CompanyName": company, "ProductName": product, "LegalCopyright": copyright_line,
                "FileVersion": version, "ProductVersion": version, "OriginalFilename": name}
    for key, value in expected.items():
        check(f"{name}: {key} \"{value}\"", strings.get(key) == value, repr(strings.get(key)))
    check(f"{name}: a FileDescription", bool(strings.get("FileDescription")), str(strings))
    check(f"{name}: the strings are Japanese, Unicode", translations == [(0x411, 1200)], str(translations))


def check_manifest(name, resources):
    text = resources.get((pe.RT_MANIFEST, 1))
    if text is None:
        check(f"{name}: a manifest", False)
        return
    root = ElementTree.fromstring(text)
    found = {element.tag.split("}")[-1]: element for element in root.iter()}
    level = found.get("requestedExecutionLevel")
    check(f"{name}: runs asInvoker", level is not None and level.get("level") == "asInvoker")
    systems = [element.get("Id").lower() for element in root.iter() if element.tag.endswith("}supportedOS")]
    check(f"{name}: supports Windows 7 and later", WINDOWS_7 in systems, str(systems))
    awareness = found.get("dpiAwareness")
    check(f"{name}: aware of each monitor's density (v2 first)",
          awareness is not None and [word.strip() for word in awareness.text.split(",")][0] == "PerMonitorV2"
          and found.get("dpiAware") is not None and found.get("dpiAware").text == "true/pm")
    code_page = found.get("activeCodePage")
    check(f"{name}: UTF-8 is its code page", code_page is not None and code_page.text == "UTF-8")


def main():
    xpm, version, sizes, company, product, copyright_line, *exes = sys.argv[1:]
    sizes = [int(size) for size in sizes.split(";")]
    picture = emblem(xpm)
    for exe in exes:
        name = os.path.basename(exe)
        resources = pe.PeFile(open(exe, "rb").read()).resources()
        check_icon(name, resources, sizes, picture)
        check_version(name, resources, version, company, product, copyright_line)
        check_manifest(name, resources)
    print(f"{len(failures)} failed" if failures else "resources passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
