#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The Windows download as a user gets it: made by the build, it holds one
# folder with both programs (of the build's own machine type), the read-me
# and the licence with Windows line ends, its members sorted and of the
# commit's time, its programs the very bytes that the installer carries,
# and the unpacked rollcalc.exe computes the typical example.
# Usage: zip_test.py BUILD NAME MSI   (NAME: tavoline32-<version>-win64)
import os
import subprocess
import sys
import tempfile
import time
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
WINE_RUN = os.path.join(HERE, "..", "..", "scripts", "wine-run")
# The PE header's machine field of each build.
MACHINES = {"win64": 0x8664, "win32": 0x014C}
failures = []


def check(what, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + what + (f": {detail}" if detail and not ok else ""))
    if not ok:
        failures.append(what)


def pe_machine(data):
    pe = int.from_bytes(data[0x3C:0x40], "little")
    if data[:2] != b"MZ" or data[pe:pe + 4] != b"PE\0\0":
        return None
    return int.from_bytes(data[pe + 4:pe + 6], "little")


def main():
    build, name, msi = sys.argv[1:4]
    path = os.path.join(build, name + ".zip")
    machine = MACHINES[name.rsplit("-", 1)[1]]
    with open(os.path.join(build, "source_date_epoch.txt")) as f:
        when = time.gmtime(int(f.read()))[:6]
    with zipfile.ZipFile(path) as z, tempfile.TemporaryDirectory(prefix="tavoline32-zip-") as folder:
        names = set(z.namelist())
        check("one top folder", all(n.startswith(name + "/") for n in names), sorted(names))
        check("members sorted by name", z.namelist() == sorted(z.namelist()), z.namelist())
        times = {i.date_time for i in z.infolist()}
        check("every member has the commit's time", times == {when[:5] + (when[5] // 2 * 2,)}, str(times))
        installer = os.path.join(folder, "msi")
        subprocess.run(["msiextract", "-C", installer, msi], check=True, stdout=subprocess.DEVNULL)
        installed = {n: os.path.join(top, n) for top, _, files in os.walk(installer) for n in files}
        for exe in ("tavoline32.exe", "rollcalc.exe"):
            entry = f"{name}/{exe}"
            check(f"{exe} in the download", entry in names)
            if entry in names:
                found = pe_machine(z.read(entry))
                check(f"{exe} is built for {hex(machine)}", found == machine, hex(found or 0))
                check(f"{exe} is the installer's, byte for byte", exe in installed and open(
                    installed[exe], "rb").read() == z.read(entry), str(sorted(installed)))
        for text in ("README.txt", "LICENSE.txt"):
            entry = f"{name}/{text}"
            check(f"{text} in the download", entry in names)
            if entry in names:
                data = z.read(entry)
                check(f"{text} ends its lines in CR LF", data.count(b"\n") == data.count(b"\r\n") > 0)
        z.extractall(folder)
        exe = os.path.join(folder, name, "rollcalc.exe")
        run = subprocess.run([WINE_RUN, exe, "1", "76", "25", "3000"], capture_output=True, timeout=60)
        check("the unpacked rollcalc.exe computes 318.23", run.stdout.strip() == b"318.23", run.stdout)
    print(f"{len(failures)} failed" if failures else "download passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
