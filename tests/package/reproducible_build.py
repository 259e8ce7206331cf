#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The same commit built twice gives the same packages: what a build tree
# shipped, compared byte for byte with one more build of the same source
# and settings, later and in a folder of another name, with only what ships
# (no tests, no benchmarks):
#   reproducible_build.py SOURCE TREE linux PACKAGE [CMAKE_ARGUMENT...]
#     the tree's Debian package (cpack)
#   reproducible_build.py SOURCE TREE linux --twice [CMAKE_ARGUMENT...]
#     for a tree whose programs hold their folders' paths (the sanitizers'
#     reports name each source as it was compiled): two new builds beside
#     it, with the shipped settings, compared with each other
#   reproducible_build.py SOURCE TREE windows [CMAKE_ARGUMENT...]
#     the tree's tavoline32.exe, rollcalc.exe, ZIP and MSI: its tables and
#     streams, of which only the ones the installer must make new for
#     every package may differ (KNOWN_MSI_DIFFERENCES); each is listed.
# CMAKE_ARGUMENT: the tree's own settings that shape what ships (build
# type, flags, toolchain, warnings, signing). The new build lies beside the
# tree, at the same depth: moc writes its includes as paths relative to the
# build folder, and the programs' debug information keeps them.
# TAVOLINE_REPRODUCIBLE_JOBS sets the build's parallel jobs.
import filecmp
import glob
import os
import shutil
import subprocess
import sys
import tempfile

# What wixl makes new for every package, whatever it holds: the
# ProductCode (Product Id="*"), and the summary's package code (9) and its
# times of creation (12) and last save (13).
KNOWN_MSI_DIFFERENCES = {"Property.idt": {"ProductCode"}, "_SummaryInformation.idt": {"9", "12", "13"},
                         "_Streams/SummaryInformation": None}
failures = []


def check(what, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + what + (f": {detail}" if detail and not ok else ""))
    if not ok:
        failures.append(what)


def build(source, folder, configure, packaging, jobs):
    log = open(os.path.join(folder, "reproducible_build.log"), "w")
    for command in ([*configure, "-S", source, "-B", folder], ["cmake", "--build", folder, f"-j{jobs}"],
                    *packaging(folder)):
        if subprocess.run(command, stdout=log, stderr=subprocess.STDOUT).returncode != 0:
            log.close()
            print(open(log.name).read()[-4000:])
            raise SystemExit(f"FAIL {' '.join(command)}")
    log.close()


def msi_rows(folder, msi):
    """{table file: {key: row}} of the package, as msidump writes it."""
    dump = os.path.join(folder, "dump")
    os.makedirs(dump)
    subprocess.run(["msidump", "-s", "-t", msi], cwd=dump, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    tables = {}
    for path in glob.glob(os.path.join(dump, "**", "*"), recursive=True):
        if os.path.isfile(path):
            name = os.path.relpath(path, dump).replace("\x05", "")  # the summary stream's name begins so
            data = open(path, "rb").read()
            if name.endswith(".idt"):
                lines = data.decode("utf-8", errors="replace").split("\r\n" if b"\r\n" in data else "\n")
                tables[name] = {line.split("\t", 1)[0]: line for line in lines[3:] if line}
            else:
                tables[name] = {"": data}
    return tables


def compare_msi(first, second, work):
    a, b = msi_rows(os.path.join(work, "msi-a"), first), msi_rows(os.path.join(work, "msi-b"), second)
    differences = []
    for table in sorted(set(a) | set(b)):
        rows_a, rows_b = a.get(table, {}), b.get(table, {})
        for key in sorted(set(rows_a) | set(rows_b)):
            if rows_a.get(key) != rows_b.get(key):
                differences.append((table, key))
    unexplained = []
    for table, key in differences:
        known = KNOWN_MSI_DIFFERENCES.get(table, set())
        explained = table in KNOWN_MSI_DIFFERENCES and (known is None or key in known)
        print(f"     the MSI differs in {table}{' ' + key if key else ''}"
              f"{'' if explained else ' (unexplained)'}")
        if not explained:
            unexplained.append(f"{table} {key}")
    check("the MSIs differ only in what each package makes new", not unexplained, ", ".join(unexplained))


def main():
    source, tree, kind, *rest = sys.argv[1:]
    jobs = os.environ.get("TAVOLINE_REPRODUCIBLE_JOBS", str(os.cpu_count() or 2))
    configure = ["cmake", "-DBUILD_TESTING=OFF", "-DTAVOLINE_BENCH=OFF"]
    if kind == "windows":
        packaging = lambda folder: []  # noqa: E731  (the build makes the ZIP and the MSI)
        shipped = ["release/tavoline32.exe", "release/rollcalc.exe", "*.zip"]
    else:
        package, *rest = rest
        packaging = lambda folder: [["cpack", "-G", "DEB", "--config", f"{folder}/CPackConfig.cmake",  # noqa: E731
                                     "-B", f"{folder}/package"]]
        shipped = ["package/*.deb"]
    configure += rest
    # What a build in `folder` shipped, by pattern.
    shipped_in = lambda folder: {pattern: sorted(glob.glob(os.path.join(folder, pattern)))  # noqa: E731
                                 for pattern in shipped}
    if kind == "windows":
        made = shipped_in(tree)
    else:
        made = {shipped[0]: [package] if os.path.isfile(package) else []}
    tree = os.path.abspath(tree)
    beside = lambda: tempfile.mkdtemp(prefix=os.path.basename(tree) + "-reproducible-",  # noqa: E731
                                      dir=os.path.dirname(tree))
    folder, first = beside(), None
    try:
        if kind == "linux" and package == "--twice":
            first = beside()
            build(source, first, configure, packaging, jobs)
            made = shipped_in(first)
        build(source, folder, configure, packaging, jobs)
        again = shipped_in(folder)
        for pattern in shipped:
            found = [made[pattern], again[pattern]]
            check(f"{pattern} made by the tree and by the new build", len(found[0]) == len(found[1]) == 1,
                  str(found))
            if len(found[0]) == len(found[1]) == 1:
                check(f"{os.path.basename(found[0][0])} is the same bytes in both builds",
                      filecmp.cmp(found[0][0], found[1][0], shallow=False))
        if kind == "windows":
            msis = [glob.glob(os.path.join(tree, "*.msi")), glob.glob(os.path.join(folder, "*.msi"))]
            check("an MSI made by both builds", all(len(m) == 1 for m in msis), str(msis))
            if all(len(m) == 1 for m in msis):
                compare_msi(msis[0][0], msis[1][0], folder)
    finally:
        for built in (folder, first):
            if built:
                shutil.rmtree(built, ignore_errors=True)
    print(f"{len(failures)} failed" if failures else "reproducible: passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
