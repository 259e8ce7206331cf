#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page's assembly (web/assemble_page.cmake) on a copy of the web
folder's scripts, with small stand-ins for the built parts: the scripts that
page_scripts.cmake names stand in the page's one strict script in that
order, in the single file and in the app's index.html; a script of the
folder that no list names, or a listed one that is missing, stops it with
its name and writes no page.
    test_assembly.py CMAKE WEB_SOURCE_DIR"""
import os
import shutil
import subprocess
import sys
import tempfile

cmake, web = sys.argv[1], sys.argv[2]
failures = []


def listed(source):
    """The scripts that page_scripts.cmake names, as cmake reads them."""
    probe = os.path.join(source, "probe.cmake")
    with open(probe, "w") as f:
        f.write(f'include("{source}/page_scripts.cmake")\nmessage("${{page_scripts}}")\n')
    out = subprocess.run([cmake, "-P", probe], capture_output=True, text=True, check=True).stderr
    os.remove(probe)
    return out.strip().split(";")


def assemble(work):
    """cmake -P assemble_page.cmake over the copy in `work`: (status, its messages)."""
    parts = os.path.join(work, "parts")
    os.makedirs(parts, exist_ok=True)
    for name in ("form.html", "planner.html", "form.css", "emblem.svg", "icon-192.png", "icon-512.png"):
        with open(os.path.join(parts, name), "w") as f:
            f.write(f"<!-- {name} -->")
    for name in ("template.html", "module.js", "page.css", "planner.css"):
        with open(os.path.join(work, name), "w") as f:
            f.write("<script>\n@PAGE_JS@\n</script>\n" if name == "template.html" else f"/* {name} */")
    source = os.path.join(work, "web")
    defs = {"TEMPLATE": f"{work}/template.html", "PARTS": parts, "MODULE_JS": f"{work}/module.js",
            "FIT_JS": f"{source}/form_fit.js", "PAGE_CSS": f"{work}/page.css", "PLANNER_CSS": f"{work}/planner.css",
            "CAPTION": "Tavoline32", "BOX_TITLE": "tavoline32", "VERSION": "1.0", "SINGLE": f"{work}/single.html",
            "APP": f"{work}/app", "SOURCE": source}
    run = subprocess.run([cmake, *[f"-D{k}={v}" for k, v in defs.items()], "-P", f"{web}/assemble_page.cmake"],
                         capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def fresh_copy(work):
    source = os.path.join(work, "web")
    os.makedirs(source)
    for name in os.listdir(web):
        if name.endswith(".js") or name in ("page_scripts.cmake", "manifest.webmanifest.in"):
            shutil.copy(os.path.join(web, name), source)
    return source


with tempfile.TemporaryDirectory() as work:
    source = fresh_copy(work)
    scripts = listed(source)
    status, said = assemble(work)
    if status != 0:
        failures.append(f"every script listed: refused ({said.strip()})")
    for page in (f"{work}/single.html", f"{work}/app/index.html"):
        text = open(page, encoding="utf-8").read() if os.path.exists(page) else ""
        at = [text.find(open(os.path.join(source, s), encoding="utf-8").read()) for s in scripts]
        if -1 in at or at != sorted(at):
            failures.append(f"{os.path.basename(page)}: the scripts at {dict(zip(scripts, at))}, not in the listed order")
        if not text.startswith('<script>\n"use strict";\n'):
            failures.append(f"{os.path.basename(page)}: the page's script does not start strict")

CASES = [
    ("a script in no list", lambda source: open(os.path.join(source, "stray_part.js"), "w").close(), "stray_part.js"),
    ("a listed script missing", lambda source: os.remove(os.path.join(source, "form_keys.js")), "form_keys.js"),
]
for what, change, named in CASES:
    with tempfile.TemporaryDirectory() as work:
        change(fresh_copy(work))
        status, said = assemble(work)
        if status == 0 or named not in said:
            failures.append(f"{what}: status {status}, said {said.strip()!r} (expected a refusal naming {named})")
        if os.path.exists(f"{work}/single.html"):
            failures.append(f"{what}: a page was written")

for failure in failures:
    print(f"FAIL {failure}")
print(f"page assembly: {'FAILED' if failures else 'passed'}")
sys.exit(1 if failures else 0)
