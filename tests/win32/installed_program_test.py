#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# tavoline32.exe as an installed program under Wine, each case in a Wine
# prefix and a home folder of its own (so that nothing is written into the
# tester's), on a private Xvfb display:
#   installed_program_test.py msi BUILD [--no-start]
#     the installer of BUILD (tavoline32-<version>-<arch>.msi): installs
#     per machine, the program starts from Program Files and keeps its
#     position in %APPDATA%\tavoline32 with no box, a later version
#     (built here) replaces it, the older one is then refused, and the
#     uninstall leaves nothing installed but the user's settings file.
#     --no-start leaves out the program's start, for a Wine that runs no
#     programs of the package's bit width.
#   installed_program_test.py locked-folder BUILD
#     the program in a folder the user cannot write, run as an ordinary
#     user (as root: uid 65534 through setpriv): it keeps its position in
#     %APPDATA%\tavoline32 with no box.
#   installed_program_test.py program-files BUILD
#     the program copied under Program Files, its folder watched (inotify)
#     from before the start to after the close: nothing in it is created,
#     changed or removed, and the position lies in %APPDATA%\tavoline32.
import ctypes
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
import e2e_walkthrough as e2e  # noqa: E402  (the window's helpers)

SAVED_AT_START = b"[form]\r\nleft=207\r\ntop=142\r\n"
failures = []


def check(what, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + what + (f": {detail}" if detail and not ok else ""))
    if not ok:
        failures.append(what)


class Prefix:
    """A Wine prefix and home folder of their own, for the user `uid`."""

    def __init__(self, work, uid=None):
        self.uid = uid
        self.home = os.path.join(work, "home")
        self.path = os.path.join(self.home, "prefix")
        os.makedirs(self.home)
        if uid is not None:
            os.chown(work, uid, uid)
            os.chown(self.home, uid, uid)
        # The prefix is this one alone: no build's suffix (TAVOLINE_WINE_BUILD).
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith("XDG_") and key != "TAVOLINE_WINE_BUILD"}
        self.env.update(HOME=self.home, WINEPREFIX=self.path, TAVOLINE_WINEPREFIX=self.path, WINEDEBUG="-all",
                        USER="tester", WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")

    def command(self, args):
        if self.uid is None:
            return args
        return ["setpriv", f"--reuid={self.uid}", f"--regid={self.uid}", "--clear-groups", *args]

    def setup(self):
        subprocess.run(self.command([os.path.join(ROOT, "scripts", "wine-setup")]), env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def wine(self, *args, bits=64, **kw):
        # The 64-bit loader itself where it lies apart: the plain launcher
        # may go through the emulated 32-bit one.
        loader = "/usr/lib/wine/wine64" if bits == 64 and os.path.exists("/usr/lib/wine/wine64") else "wine"
        return subprocess.Popen(self.command([loader, *args]), env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, **kw)

    def run(self, *args, bits=64, timeout=300):
        return self.wine(*args, bits=bits).wait(timeout)

    def stop(self):
        subprocess.run(self.command(["wineserver", "-k"]), env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run(self.command(["wineserver", "-w"]), env=self.env, stderr=subprocess.DEVNULL)

    def unix(self, windows_path):
        """The prefix's file for a C: path."""
        assert windows_path[:3].upper() == "C:\\"
        return os.path.join(self.path, "drive_c", *windows_path[3:].split("\\"))

    def settings_files(self):
        return glob.glob(os.path.join(self.path, "drive_c", "users", "*", "AppData", "Roaming", "tavoline32", "*"))

    def registry(self):
        """HKLM as the server left it on disk: {key: text of its values}
        (the server is stopped first, which writes it out)."""
        self.stop()
        keys, key = {}, None
        with open(os.path.join(self.path, "system.reg"), encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith("["):
                    key = line[1:line.index("]")].replace("\\\\", "\\")
                    keys[key] = ""
                elif key is not None:
                    keys[key] += line
        return keys


def start_and_close(prefix, windows_exe, bits):
    """Starts the program, closes it with 終了 and returns its exit code
    (None when it shows no window or does not end: a fault box on close
    keeps it from ending)."""
    process = prefix.wine(windows_exe, bits=bits)
    window = e2e.find(e2e.CAPTION, 120)
    if window is None:
        process.kill()
        return None
    time.sleep(0.5)
    e2e.Form(window).click("Button10")
    return e2e.exit_code(process, 30)


def uninstall_entries(prefix):
    """The Apps & features entries of the package: {key: values}."""
    return {key: values for key, values in prefix.registry().items()
            if re.search(r"\\CurrentVersion\\Uninstall\\\{", key) and '"DisplayName"="Tavoline32"' in values}


def value(values, name):
    found = re.search(rf'^"{name}"=(?:str\(2\):)?"(.*)"$', values, re.M)
    return found.group(1) if found else None


def msi_case(build, work, start):
    [msi] = glob.glob(os.path.join(build, "tavoline32-*-x??.msi"))
    version, arch = re.match(r"tavoline32-(.+)-(x64|x86)\.msi$", os.path.basename(msi)).groups()
    major, minor = version.split(".")
    later_version = f"{major}.{int(minor) + 1}"
    later = os.path.join(work, f"tavoline32-{later_version}-{arch}.msi")
    subprocess.run([os.path.join(ROOT, "packaging", "windows", "build-msi"), arch, later_version,
                    os.path.join(build, "msi-files"), later], check=True, stderr=subprocess.DEVNULL)
    bits = 64 if arch == "x64" else 32
    folder = "C:\\Program Files\\Tavoline32" if arch == "x64" else "C:\\Program Files (x86)\\Tavoline32"
    installed = ["tavoline32.exe", "rollcalc.exe", "README.txt", "LICENSE.txt"]
    prefix = Prefix(work)
    prefix.setup()
    drive = os.path.join(prefix.path, "drive_c")
    start_menus = [os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu")] + glob.glob(
        os.path.join(drive, "users", "*", "AppData", "Roaming", "Microsoft", "Windows", "Start Menu"))

    def shortcuts():
        return [os.path.join(top, name) for menu in start_menus for top, _, names in os.walk(menu)
                for name in names if "tavoline" in name.lower()]

    check(f"{os.path.basename(msi)} installs quietly", prefix.run("msiexec", "/i", "Z:" + msi, "/qn") == 0)
    check("every file lies in " + folder,
          all(os.path.isfile(prefix.unix(folder + "\\" + name)) for name in installed))
    check("the Start menu shortcut Tavoline32.lnk", [os.path.basename(p) for p in shortcuts()] == ["Tavoline32.lnk"],
          str(shortcuts()))
    entries = uninstall_entries(prefix)
    check("one Apps & features entry", len(entries) == 1, str(list(entries)))
    for values in entries.values():
        check("its version and publisher",
              (value(values, "DisplayVersion"), value(values, "Publisher")) == (version, "The Tavoline32 developers"),
              values)
    icons = [value(values, "ProductIcon") for key, values in prefix.registry().items()
             if key.startswith("Software\\Classes\\Installer\\Products\\") and '"ProductName"="Tavoline32"' in values]
    check("its icon is kept by the installer", len(icons) == 1 and icons[0] and os.path.isfile(
        prefix.unix(icons[0].replace("\\\\", "\\"))), str(icons))

    if start:
        code = start_and_close(prefix, folder + "\\tavoline32.exe", bits)
        check("the installed program starts and ends by 終了 with exit code 0 (no box)", code == 0, str(code))
        saved = prefix.settings_files()
        check("its position lies in %APPDATA%\\tavoline32\\tavoline32.ini",
              [os.path.basename(p) for p in saved] == ["tavoline32.ini"] and open(saved[0], "rb").read()
              == SAVED_AT_START, str(saved))
        check("and not beside the program", not os.path.exists(prefix.unix(folder + "\\tavoline32.ini")))
    else:
        # What the program would have saved, for the uninstall to keep.
        user = glob.glob(os.path.join(prefix.path, "drive_c", "users", "*", "AppData", "Roaming"))[0]
        os.makedirs(os.path.join(user, "tavoline32"))
        with open(os.path.join(user, "tavoline32", "tavoline32.ini"), "wb") as f:
            f.write(SAVED_AT_START)
    settings = prefix.settings_files()

    check(f"version {later_version} installs over it", prefix.run("msiexec", "/i", "Z:" + later, "/qn") == 0)
    entries = uninstall_entries(prefix)
    check(f"one entry, now {later_version}",
          [value(values, "DisplayVersion") for values in entries.values()] == [later_version], str(entries))
    check("every file still installed", all(os.path.isfile(prefix.unix(folder + "\\" + name)) for name in installed))
    check("one shortcut", len(shortcuts()) == 1, str(shortcuts()))
    check(f"version {version} is refused over it", prefix.run("msiexec", "/i", "Z:" + msi, "/qn") != 0)
    entries = uninstall_entries(prefix)
    check(f"{later_version} stays installed",
          [value(values, "DisplayVersion") for values in entries.values()] == [later_version], str(entries))

    check("the uninstall runs quietly", prefix.run("msiexec", "/x", "Z:" + later, "/qn") == 0)
    check("nothing is left in " + folder, not os.path.exists(prefix.unix(folder)))
    check("no shortcut is left", shortcuts() == [], str(shortcuts()))
    check("no Apps & features entry is left", uninstall_entries(prefix) == {})
    check("the user's settings file is kept", prefix.settings_files() == settings and all(
        open(p, "rb").read() == SAVED_AT_START for p in settings), str(prefix.settings_files()))
    prefix.stop()


def locked_folder_case(build, work):
    uid = 65534 if os.geteuid() == 0 else None
    prefix = Prefix(work, uid)
    prefix.setup()
    folder = os.path.join(work, "locked")
    os.makedirs(folder)
    shutil.copy(os.path.join(build, "win32", "tavoline32.exe"), folder)
    os.chmod(folder, 0o555)
    bits = 32 if "i686" in open(os.path.join(build, "CMakeCache.txt")).read() else 64
    code = start_and_close(prefix, "Z:" + os.path.join(folder, "tavoline32.exe").replace("/", "\\"), bits)
    check("in a folder the user cannot write, 終了 ends with exit code 0 (no box)", code == 0, str(code))
    saved = prefix.settings_files()
    check("the position lies in %APPDATA%\\tavoline32\\tavoline32.ini",
          [os.path.basename(p) for p in saved] == ["tavoline32.ini"] and open(saved[0], "rb").read()
          == SAVED_AT_START, str(saved))
    check("nothing was written into the folder", os.listdir(folder) == ["tavoline32.exe"], str(os.listdir(folder)))
    prefix.stop()


class WatchedFolder:
    """Every change inside a folder from now on, as inotify reports it."""

    CHANGES = {0x2: "modified", 0x4: "attributes changed", 0x8: "written and closed", 0x40: "moved out",
               0x80: "moved in", 0x100: "created", 0x200: "deleted"}

    def __init__(self, path):
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        mask = sum(self.CHANGES)
        if self.fd < 0 or self.libc.inotify_add_watch(self.fd, os.fsencode(path), mask) < 0:
            raise OSError(ctypes.get_errno(), "inotify cannot watch " + path)

    def changes(self):
        data = b""
        try:
            while chunk := os.read(self.fd, 65536):
                data += chunk
        except BlockingIOError:
            pass
        os.close(self.fd)
        found, at = [], 0
        while at + 16 <= len(data):
            _, mask, _, length = struct.unpack_from("iIII", data, at)
            name = data[at + 16:at + 16 + length].rstrip(b"\0").decode(errors="replace")
            found += [f"{name or '.'} {what}" for bit, what in self.CHANGES.items() if mask & bit]
            at += 16 + length
        return found


def program_files_case(build, work):
    """The settings rule decides by the path alone under Program Files: the
    program makes no probe file there, at start or at close."""
    prefix = Prefix(work)
    prefix.setup()
    bits = 32 if "i686" in open(os.path.join(build, "CMakeCache.txt")).read() else 64
    folder = "C:\\Program Files\\Tavoline32" if bits == 64 else "C:\\Program Files (x86)\\Tavoline32"
    os.makedirs(prefix.unix(folder))
    shutil.copy(os.path.join(build, "win32", "tavoline32.exe"), prefix.unix(folder))
    listing = sorted((e.name, e.stat().st_mtime_ns, e.stat().st_ctime_ns) for e in os.scandir(prefix.unix(folder)))
    before = os.stat(prefix.unix(folder))
    watch = WatchedFolder(prefix.unix(folder))
    code = start_and_close(prefix, folder + "\\tavoline32.exe", bits)
    prefix.stop()
    check("under Program Files, 終了 ends with exit code 0 (no box)", code == 0, str(code))
    check("the position lies in %APPDATA%\\tavoline32\\tavoline32.ini",
          [os.path.basename(p) for p in prefix.settings_files()] == ["tavoline32.ini"], str(prefix.settings_files()))
    changes = watch.changes()
    check("nothing in the program's folder was created, changed or removed", changes == [], str(changes))
    after = os.stat(prefix.unix(folder))
    check("the folder's listing and times are unchanged",
          sorted((e.name, e.stat().st_mtime_ns, e.stat().st_ctime_ns) for e in os.scandir(prefix.unix(folder)))
          == listing and (after.st_mtime_ns, after.st_ctime_ns) == (before.st_mtime_ns, before.st_ctime_ns))


def main():
    case, build = sys.argv[1], os.path.abspath(sys.argv[2])
    xvfb = e2e.start_display(f":{os.getpid() % 400 + 100}")
    work = tempfile.mkdtemp(prefix="tavoline32-installed-")
    os.chmod(work, 0o755)
    try:
        if case == "msi":
            msi_case(build, work, "--no-start" not in sys.argv)
        elif case == "locked-folder":
            locked_folder_case(build, work)
        elif case == "program-files":
            program_files_case(build, work)
        else:
            sys.exit(f"unknown case {case}")
    finally:
        subprocess.run(["chmod", "-R", "u+w", work])
        shutil.rmtree(work, ignore_errors=True)
        xvfb.terminate()
        xvfb.wait()
    print(f"{len(failures)} failed" if failures else f"{case}: passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
