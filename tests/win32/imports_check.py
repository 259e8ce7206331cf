#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Holds the Windows programs to the oldest Windows they claim: every
# function they import must be in the table of allowed imports
# (windows_imports.txt, with the first Windows version that has each), and
# no newer than that version; the PE header must state it as the subsystem
# and OS version, and the embedded manifest must declare each version from
# it up. Usage:
#   imports_check.py OBJDUMP FLOOR TABLE EXE...      (FLOOR as in 6.1)
import re
import subprocess
import sys

# The manifest's compatibility ids, by Windows version.
SUPPORTED_OS = {(6, 0): "e2011457-1546-43c5-a5fe-008deee3d3f0", (6, 1): "35138b9a-5d96-4fbd-8e2d-a2440225f93a",
                (6, 2): "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38", (6, 3): "1f676c76-80e1-4239-95bb-83d0f6d0da78",
                (10, 0): "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"}


def version(text):
    major, minor = text.split(".")
    return int(major), int(minor)


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            if len(line) != 3:
                sys.exit(f"{path}:{number}: want DLL FUNCTION VERSION")
            dll, function, since = line
            table[(dll.lower(), function)] = version(since)
    return table


def imports_and_header(objdump, exe):
    """The (dll, function) pairs the program imports, and the header's
    subsystem and OS versions."""
    out = subprocess.run([objdump, "-p", exe], capture_output=True, text=True, check=True).stdout
    imports, dll = [], None
    for line in out.splitlines():
        named = re.match(r"\s*DLL Name: (\S+)", line)
        if named:
            dll = named.group(1).lower()
            continue
        entry = re.match(r"\t[0-9a-f]+\s+(\d+)\s+(\S+)$", line)
        if dll and entry:
            imports.append((dll, entry.group(2)))
        elif dll and re.match(r"\t[0-9a-f]+\s+<none>\s+([0-9a-f]+)", line):
            imports.append((dll, "#ordinal"))
        elif not line.strip():
            pass
        elif not line.startswith("\t"):
            dll = None
    header = {}
    for key in ("MajorSubsystemVersion", "MinorSubsystemVersion", "MajorOSystemVersion", "MinorOSystemVersion"):
        found = re.search(rf"^{key}\s+(\d+)", out, re.M)
        header[key] = int(found.group(1)) if found else None
    return imports, header


def main():
    objdump, floor_text, table_path, *exes = sys.argv[1:]
    floor = version(floor_text)
    table = read_table(table_path)
    faults = []
    for exe in exes:
        name = exe.replace("\\", "/").rsplit("/", 1)[-1]
        imports, header = imports_and_header(objdump, exe)
        if not imports:
            faults.append(f"{name}: no imports read (not a PE file?)")
        for dll, function in imports:
            since = table.get((dll, function))
            if since is None:
                faults.append(f"{name}: {dll} {function} is not in the table of allowed imports")
            elif since > floor:
                faults.append(f"{name}: {dll} {function} needs {since[0]}.{since[1]}, newer than {floor_text}")
        for kind, major, minor in (("subsystem", "MajorSubsystemVersion", "MinorSubsystemVersion"),
                                   ("OS", "MajorOSystemVersion", "MinorOSystemVersion")):
            stated = (header[major], header[minor])
            if stated != floor:
                faults.append(f"{name}: the PE header states {kind} version {stated}, not {floor_text}")
        with open(exe, "rb") as f:
            image = f.read().lower()
        for os_version, guid in SUPPORTED_OS.items():
            declared = guid.encode() in image
            if declared != (os_version >= floor):
                faults.append(f"{name}: manifest {'declares' if declared else 'lacks'} supportedOS "
                              f"{os_version[0]}.{os_version[1]}")
        print(f"{name}: {len(imports)} imports checked against Windows {floor_text}")
    for fault in faults:
        print("FAIL " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
