#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# tavoline32.exe as an installed program under Wine, each case in a Wine
# prefix and a home folder of its own (so that nothing is written into the
# tester's), on a private Xvfb display:
#   installed_program_test.py msi BUILD MSI [--no-start]
#     the installer MSI of BUILD (tavoline32-<version>-<arch>.msi), quietly
#     (msiexec /qn): installs per machine, the program starts from Program
#     Files and keeps its position in %APPDATA%\tavoline32 with no box;
#     a repair as the maintenance page sends it keeps the PATH choice;
#     then a later version, the same version rebuilt and the other
#     architecture's package (built here from BUILD's msi-files) each
#     replace what is installed, the older one is refused, and the
#     uninstall leaves nothing but the user's settings file: after each
#     step one Apps & features entry, one folder, one working shortcut,
#     the folder once on PATH. Last, a folder of one's own without the PATH
#     feature, kept by an upgrade: the program there keeps each user's
#     position in %APPDATA% too, a copy of it by hand beside itself, and
#     the uninstall removes the folder. --no-start leaves out the programs'
#     starts, for a Wine that runs no programs of the package's bit width.
#   installed_program_test.py features BUILD MSI
#     the features chosen quietly by ADDLOCAL and REMOVE, as deployment
#     tools choose them: on a first installation the program always comes
#     and PATH follows the choice; an upgrade turns the entry on or off.
#   installed_program_test.py dialogs BUILD MSI SHOTS
#     the same installer through its Japanese dialogs, driven by the
#     keyboard and photographed into the folder SHOTS: welcome, the folder
#     (changed, the PATH box unticked), progress, finish (the program
#     started from it); opened again, the maintenance page, left by its
#     キャンセル (the question, then the cancelled page); an older version
#     refused by a box in Japanese.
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
import threading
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
        self.setup_script = os.path.join(ROOT, "scripts", "wine-setup")
        if uid is not None:
            os.chown(work, uid, uid)
            os.chown(self.home, uid, uid)
            # The other user may not reach the checkout (one under /root, or
            # in a home folder of mode 700): the set-up script and the
            # launcher it calls, copied where that user can read them.
            scripts = os.path.join(work, "scripts")
            os.makedirs(scripts)
            for name in ("wine-setup", "wine-run"):
                shutil.copy(os.path.join(ROOT, "scripts", name), scripts)
            self.setup_script = os.path.join(scripts, "wine-setup")
        # The prefix is this one alone: no build's suffix (TAVOLINE_WINE_BUILD),
        # a copy of the user's template that the other tests' prefixes share.
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith("XDG_") and key != "TAVOLINE_WINE_BUILD"}
        self.env["TAVOLINE_WINE_TEMPLATE"] = subprocess.run(
            [os.path.join(ROOT, "scripts", "wine-setup"), "--templates"], check=True, capture_output=True,
            text=True).stdout.strip()
        self.env.update(HOME=self.home, WINEPREFIX=self.path, TAVOLINE_WINEPREFIX=self.path, WINEDEBUG="-all",
                        USER="tester", WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")

    def command(self, args):
        if self.uid is None:
            return args
        return ["setpriv", f"--reuid={self.uid}", f"--regid={self.uid}", "--clear-groups", *args]

    def setup(self):
        subprocess.run(self.command([self.setup_script]), env=self.env, check=True,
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


FOLDERS = {"x64": "C:\\Program Files\\Tavoline32", "x86": "C:\\Program Files (x86)\\Tavoline32"}
OWN_FOLDER = "C:\\Tools\\Tavoline32"  # one chosen on the command line or in the dialogs
ALL_FOLDERS = [*FOLDERS.values(), OWN_FOLDER]
# Where each package remembers its folder (the 32-bit view for x86).
REMEMBERED = {"x64": "Software\\Tavoline32", "x86": "Software\\Wow6432Node\\Tavoline32"}
INSTALLED = ["tavoline32.exe", "rollcalc.exe", "README.txt", "LICENSE.txt"]
ENVIRONMENT = "System\\CurrentControlSet\\Control\\Session Manager\\Environment"
SHORTCUT_DESCRIPTION = "フィルムロール計算機"


def uninstall_entries(registry):
    """The Apps & features entries of the package: {key: values}."""
    return {key: values for key, values in registry.items()
            if re.search(r"\\CurrentVersion\\Uninstall\\\{", key) and '"DisplayName"="Tavoline32"' in values}


def value(values, name):
    """A value of a key as system.reg writes it, its backslashes single."""
    found = re.search(rf'^"{name}"=(?:str\(2\):)?"(.*)"$', values or "", re.M)
    return found.group(1).replace("\\\\", "\\") if found else None


def homepage(build):
    """The project's home page as the build was configured with it."""
    cache = open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8").read()
    return re.search(r"^TAVOLINE_HOMEPAGE:STRING=(.*)$", cache, re.M).group(1)


def repair_properties():
    """What the maintenance page's repair button sets (its [PROPERTY]
    events in the installer's ControlEvent table), as msiexec's
    PROPERTY=value arguments: a repair from the command line is the same."""
    table = os.path.join(ROOT, "packaging", "windows", "installer", "ControlEvent.idt")
    with open(table, encoding="cp932") as f:
        rows = [line.rstrip("\r\n").split("\t") for line in f][3:]
    return [f"{event[1:-1]}={argument}" for dialog, control, event, argument, *_ in rows
            if (dialog, control) == ("MaintenanceDlg", "Repair") and event.startswith("[")]


def build_package(build, arch, version, output):
    subprocess.run([os.path.join(ROOT, "packaging", "windows", "build-msi"), arch, version,
                    os.path.join(build, "msi-files"), output, homepage(build)], check=True,
                   stderr=subprocess.DEVNULL)
    return output


class Machine:
    """One Wine prefix with the installer's view of it: msiexec, the
    uninstall entries, the folders, the Start menu, PATH."""

    def __init__(self, work, start, support_link):
        self.support_link = support_link
        self.prefix = Prefix(work)
        self.prefix.setup()
        self.start = start
        drive = os.path.join(self.prefix.path, "drive_c")
        self.start_menus = [os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu")] + glob.glob(
            os.path.join(drive, "users", "*", "AppData", "Roaming", "Microsoft", "Windows", "Start Menu"))

    def msiexec(self, *args):
        return self.prefix.run("msiexec", *args)

    def install(self, msi, *properties):
        return self.msiexec("/i", "Z:" + msi, "/qn", *properties)

    def shortcuts(self):
        return [os.path.join(top, name) for menu in self.start_menus for top, _, names in os.walk(menu)
                for name in names if "tavoline" in name.lower()]

    def path_entries(self, registry):
        # (Wine leaves an empty entry where a removal took one out.)
        return [p.rstrip("\\") for p in (value(registry.get(ENVIRONMENT), "PATH") or "").split(";") if p]

    def shortcut_works(self, shortcut, folder):
        """The shortcut names the installed program, and (unless the
        programs cannot run here) starts it: its window shows and 終了
        closes it."""
        with open(shortcut, "rb") as f:
            link = f.read()
        target = (folder + "\\tavoline32.exe").encode("cp932")
        if target not in link or SHORTCUT_DESCRIPTION.encode("utf-16-le") not in link:
            return False
        if not self.start:
            return True
        self.prefix.wine("start", "/unix", shortcut)
        window = e2e.find(e2e.CAPTION, 120)
        if window is None:
            return False
        time.sleep(0.5)
        e2e.Form(window).click("Button10")
        return e2e.gone(e2e.CAPTION, 30)

    def expect_installed(self, when, version, arch, folder=None, path=True):
        """After `when`: one entry (of `version`), the files in `folder`
        (by default the one of `arch`) only, one working shortcut, the
        folder remembered and on PATH once (when `path`), no other folder
        on PATH."""
        registry = self.prefix.registry()
        entries = uninstall_entries(registry)
        folder = folder or FOLDERS[arch]
        others = [f for f in ALL_FOLDERS if f != folder]
        check(f"{when}: one Apps & features entry, version {version}",
              [value(v, "DisplayVersion") for v in entries.values()] == [version], str(list(entries.values())))
        for values in entries.values():
            check(f"{when}: its publisher and InstallLocation",
                  (value(values, "Publisher"), value(values, "InstallLocation")) ==
                  ("The Tavoline32 developers", folder + "\\"), values)
            check(f"{when}: its support link, the project's page",
                  value(values, "URLInfoAbout") == self.support_link, values)
        check(f"{when}: every file in {folder}",
              all(os.path.isfile(self.prefix.unix(folder + "\\" + name)) for name in INSTALLED))
        check(f"{when}: nothing in {' or '.join(others)}",
              not any(os.path.exists(self.prefix.unix(f)) for f in others))
        remembered = registry.get(REMEMBERED[arch])
        check(f"{when}: the folder and the PATH choice remembered for upgrades and repairs",
              (value(remembered, "InstallDir"), value(remembered, "AddToPath")) == (folder + "\\", "1" if path else "0"),
              str(remembered))
        on_path = self.path_entries(registry)
        check(f"{when}: the folder on PATH {'once' if path else 'nowhere'}",
              on_path.count(folder) == (1 if path else 0) and not set(others) & set(on_path), str(on_path))
        shortcuts = self.shortcuts()
        check(f"{when}: one shortcut, Tavoline32.lnk",
              [os.path.basename(p) for p in shortcuts] == ["Tavoline32.lnk"], str(shortcuts))
        if len(shortcuts) == 1:
            check(f"{when}: the shortcut starts the installed program", self.shortcut_works(shortcuts[0], folder))
        return entries

    def expect_removed(self, when):
        """After `when`: nothing of the package is left, wherever it was
        installed (the users' settings files lie in their own folders)."""
        registry = self.prefix.registry()
        check(f"{when}: no Apps & features entry", uninstall_entries(registry) == {})
        left = {f: sorted(os.listdir(self.prefix.unix(f))) for f in ALL_FOLDERS if os.path.exists(self.prefix.unix(f))}
        check(f"{when}: no folder", left == {}, str(left))
        check(f"{when}: no shortcut", self.shortcuts() == [], str(self.shortcuts()))
        check(f"{when}: nothing on PATH", not any(f in self.path_entries(registry) for f in ALL_FOLDERS),
              str(self.path_entries(registry)))
        check(f"{when}: no remembered folder", not any(k in registry for k in REMEMBERED.values()))


def msi_case(build, msi, work, start):
    """Every sequence an office meets, quietly (msiexec /qn): one product
    whatever is installed over what."""
    version, arch = re.match(r"tavoline32-(.+)-(x64|x86)\.msi$", os.path.basename(msi)).groups()
    other_arch = "x86" if arch == "x64" else "x64"
    major, minor = version.split(".")
    later_version = f"{major}.{int(minor) + 1}"
    packages = os.path.join(work, "packages")
    os.makedirs(packages)
    later = build_package(build, arch, later_version, os.path.join(packages, f"later-{arch}.msi"))
    # The same version built again: a package of its own (a new ProductCode).
    rebuilt = build_package(build, arch, later_version, os.path.join(packages, f"rebuilt-{arch}.msi"))
    # The other architecture's package, of this build's programs: what is
    # tried is the installer's, and each build tests its own programs.
    other = build_package(build, other_arch, later_version, os.path.join(packages, f"later-{other_arch}.msi"))
    bits = 64 if arch == "x64" else 32
    machine = Machine(work, start, homepage(build))
    prefix = machine.prefix

    check(f"{os.path.basename(msi)} installs quietly", machine.install(msi) == 0)
    machine.expect_installed("installed", version, arch)
    registry = prefix.registry()
    icons = [value(values, "ProductIcon") for key, values in registry.items()
             if key.startswith("Software\\Classes\\Installer\\Products\\") and '"ProductName"="Tavoline32"' in values]
    check("its icon is kept by the installer", len(icons) == 1 and icons[0] and os.path.isfile(
        prefix.unix(icons[0])), str(icons))
    if start:
        code = start_and_close(prefix, FOLDERS[arch] + "\\tavoline32.exe", bits)
        check("the installed program starts and ends by 終了 with exit code 0 (no box)", code == 0, str(code))
        saved = prefix.settings_files()
        check("its position lies in %APPDATA%\\tavoline32\\tavoline32.ini",
              [os.path.basename(p) for p in saved] == ["tavoline32.ini"] and open(saved[0], "rb").read()
              == SAVED_AT_START, str(saved))
        check("and not beside the program", not os.path.exists(prefix.unix(FOLDERS[arch] + "\\tavoline32.ini")))
    else:
        # What the program would have saved, for the uninstall to keep.
        user = glob.glob(os.path.join(prefix.path, "drive_c", "users", "*", "AppData", "Roaming"))[0]
        os.makedirs(os.path.join(user, "tavoline32"))
        with open(os.path.join(user, "tavoline32", "tavoline32.ini"), "wb") as f:
            f.write(SAVED_AT_START)
    settings = prefix.settings_files()

    # A repair keeps the PATH choice, and so the upgrade after it.
    repair = repair_properties()
    check(f"a repair ({' '.join(repair)}) runs quietly", machine.install(msi, *repair) == 0)
    machine.expect_installed("repaired", version, arch)
    check(f"version {later_version} installs over it", machine.install(later) == 0)
    first = machine.expect_installed(f"upgraded to {later_version}", later_version, arch)
    check(f"{later_version} rebuilt installs over itself", machine.install(rebuilt) == 0)
    second = machine.expect_installed(f"{later_version} rebuilt", later_version, arch)
    check("the rebuilt package is the installed product now", list(first) != list(second), str(list(second)))
    check(f"the {other_arch} package of {later_version} installs over the {arch} one", machine.install(other) == 0)
    machine.expect_installed(f"{other_arch} over {arch}", later_version, other_arch)
    check(f"version {version} ({arch}) is refused over {later_version} ({other_arch})", machine.install(msi) != 0)
    machine.expect_installed(f"{version} refused", later_version, other_arch)
    check(f"the {arch} package of {later_version} installs over the {other_arch} one", machine.install(later) == 0)
    machine.expect_installed(f"{arch} over {other_arch}", later_version, arch)
    check(f"version {version} is refused over {later_version}", machine.install(msi) != 0)
    entries = machine.expect_installed(f"{version} refused again", later_version, arch)

    # As Apps & features removes it: by the entry's product code.
    [product] = [key.rsplit("\\", 1)[1] for key in entries] or [None]
    check("the uninstall runs quietly", machine.msiexec("/x", product, "/qn") == 0)
    machine.expect_removed("removed")
    check("the user's settings file is kept", prefix.settings_files() == settings and all(
        open(p, "rb").read() == SAVED_AT_START for p in settings), str(prefix.settings_files()))

    # A folder of one's own and no PATH entry, chosen on the command line,
    # are kept by an upgrade. Every user may write that folder, and still
    # the installed program keeps each user's position in the user's own
    # folder; a copy made from it by hand keeps its file beside itself. The
    # uninstall removes the folder, with the one file for every user that
    # earlier versions kept there.
    for path in settings:
        os.remove(path)
    check("a quiet install into a folder of one's own, without the PATH feature",
          machine.install(msi, f"INSTALLDIR={OWN_FOLDER}", "ADDTOPATH=0") == 0)
    machine.expect_installed("in a folder of one's own", version, arch, OWN_FOLDER, path=False)
    if start:
        # (The shortcut's start has kept the position.)
        check("the program in a folder of one's own keeps its position in %APPDATA%\\tavoline32",
              [open(p, "rb").read() for p in prefix.settings_files()] == [SAVED_AT_START], str(prefix.settings_files()))
        check("and nothing beside itself", not os.path.exists(prefix.unix(OWN_FOLDER + "\\tavoline32.ini")),
              str(os.listdir(prefix.unix(OWN_FOLDER))))
        by_hand = "C:\\Tools\\By hand"
        os.makedirs(prefix.unix(by_hand))
        shutil.copy(prefix.unix(OWN_FOLDER + "\\tavoline32.exe"), prefix.unix(by_hand))
        code = start_and_close(prefix, by_hand + "\\tavoline32.exe", bits)
        check("a copy of it made by hand ends by 終了 with exit code 0", code == 0, str(code))
        beside = prefix.unix(by_hand + "\\tavoline32.ini")
        check("and keeps its position beside itself",
              os.path.isfile(beside) and open(beside, "rb").read() == SAVED_AT_START, str(os.listdir(prefix.unix(by_hand))))
    check("a repair there runs quietly", machine.install(msi, *repair) == 0)
    machine.expect_installed("repaired in a folder of one's own", version, arch, OWN_FOLDER, path=False)
    check(f"version {later_version} installs over it", machine.install(later) == 0)
    machine.expect_installed(f"{later_version} in the folder remembered", later_version, arch, OWN_FOLDER,
                             path=False)
    with open(prefix.unix(OWN_FOLDER + "\\tavoline32.ini"), "wb") as f:
        f.write(SAVED_AT_START)  # as an earlier version kept it for every user
    check("the uninstall runs quietly", machine.msiexec("/x", later, "/qn") == 0)
    machine.expect_removed("removed from the folder of one's own")
    prefix.stop()


# The features as deployment tools choose them on msiexec's command line,
# on a first installation: what each leaves on PATH (the program always
# comes).
FEATURE_CHOICES = [
    (["REMOVE=PathFeature"], False),
    (["ADDLOCAL=ALL"], True),
    (["ADDLOCAL=ALL", "REMOVE=PathFeature"], False),
    (["ADDLOCAL=Complete"], False),
    (["ADDLOCAL=PathFeature"], True),
    (["ADDLOCAL=Complete,PathFeature"], True),
]


def features_case(build, msi, work):
    """ADDLOCAL and REMOVE, quietly: each choice of FEATURE_CHOICES on a
    machine with nothing installed, then an upgrade that turns the PATH
    entry on and one that turns it off again."""
    version, arch = re.match(r"tavoline32-(.+)-(x64|x86)\.msi$", os.path.basename(msi)).groups()
    major, minor = version.split(".")
    later_version = f"{major}.{int(minor) + 1}"
    later = build_package(build, arch, later_version, os.path.join(work, f"later-{arch}.msi"))
    machine = Machine(os.path.join(work, "machine"), False, homepage(build))
    for properties, path in FEATURE_CHOICES:
        when = " ".join(properties)
        check(f"{when} installs quietly", machine.install(msi, *properties) == 0)
        machine.expect_installed(when, version, arch, path=path)
        check(f"{when}: the uninstall runs quietly", machine.msiexec("/x", msi, "/qn") == 0)
        machine.expect_removed(f"{when}, removed")
    check("REMOVE=PathFeature installs quietly", machine.install(msi, "REMOVE=PathFeature") == 0)
    check(f"version {later_version} with ADDLOCAL=PathFeature installs over it",
          machine.install(later, "ADDLOCAL=PathFeature") == 0)
    machine.expect_installed(f"{later_version} with ADDLOCAL=PathFeature", later_version, arch, path=True)
    rebuilt = build_package(build, arch, later_version, os.path.join(work, f"rebuilt-{arch}.msi"))
    check(f"{later_version} rebuilt with REMOVE=PathFeature installs over it",
          machine.install(rebuilt, "REMOVE=PathFeature") == 0)
    machine.expect_installed(f"{later_version} rebuilt with REMOVE=PathFeature", later_version, arch, path=False)
    check("the uninstall runs quietly", machine.msiexec("/x", rebuilt, "/qn") == 0)
    machine.expect_removed("removed")
    machine.prefix.stop()


class Dialogs:
    """The installer's dialogs as a person meets them: msiexec with its
    full interface, each page waited for by its texts (read from the
    window's controls), photographed into `shots` and answered with the
    keyboard."""

    def __init__(self, machine, build, bits, shots):
        self.machine, self.prefix, self.shots, self.bits = machine, machine.prefix, shots, bits
        self.helper = os.path.join(build, "tests", "win32", "window_text.exe")
        self.process = None
        shutil.rmtree(shots, ignore_errors=True)
        os.makedirs(shots)

    def open(self, msi):
        self.process = self.prefix.wine("msiexec", "/i", "Z:" + msi)

    def texts(self, title):
        loader = "/usr/lib/wine/wine64" if self.bits == 64 and os.path.exists("/usr/lib/wine/wine64") else "wine"
        out = subprocess.run(self.prefix.command([loader, self.helper, title, "--all"]), env=self.prefix.env,
                             capture_output=True, timeout=60).stdout
        return out.decode("utf-8", "replace").split("\n")

    def page(self, name, title, *expected, timeout=60):
        """Waits for the window `title` to show every text of `expected`,
        photographs it as `name`.png and gives it the keyboard focus."""
        end, texts = time.time() + timeout, []
        while time.time() < end:
            texts = self.texts(title)
            if all(text in texts for text in expected):
                break
            time.sleep(0.3)
        check(f"the page {name} shows " + " / ".join(expected), all(text in texts for text in expected),
              str(texts))
        time.sleep(0.5)  # painted
        subprocess.run(["import", "-window", "root", os.path.join(self.shots, name + ".png")])
        # The page last opened (the one before it may stay beneath).
        windows = e2e.shown(title)
        if windows:
            e2e.xdo("windowfocus", max(windows, key=int))
            time.sleep(0.3)
        return texts

    def key(self, *keys):
        e2e.xdo("key", *keys)
        time.sleep(0.5)

    def ended(self, timeout=120):
        code = e2e.exit_code(self.process, timeout)
        self.process = None
        return code


def dialogs_case(build, msi, work, shots):
    """Install, the maintenance page and its cancel, and a refused
    downgrade, through the dialogs."""
    version, arch = re.match(r"tavoline32-(.+)-(x64|x86)\.msi$", os.path.basename(msi)).groups()
    major, minor = version.split(".")
    later = build_package(build, arch, f"{major}.{int(minor) + 1}", os.path.join(work, f"later-{arch}.msi"))
    machine = Machine(work, True, homepage(build))
    dialogs = Dialogs(machine, build, 64 if arch == "x64" else 32, shots)
    title = f"Tavoline32 {version} のセットアップ"

    dialogs.open(msi)
    dialogs.page("1-welcome", title, f"Tavoline32 {version} のセットアップへようこそ",
                 f"フィルムロール計算機 Tavoline32 {version} をこのコンピューターにインストールします。", "次へ(&N) >")
    dialogs.key("alt+n")
    dialogs.page("2-folder", title, "インストール先フォルダー", FOLDERS[arch] + "\\",
                 "このフォルダーを環境変数 PATH に追加する(&P)", "インストール(&I)")
    # The folder field has the focus, its text selected: typed over.
    dialogs.key("ctrl+a")
    e2e.xdo("type", "--delay", "50", OWN_FOLDER + "\\")
    dialogs.key("alt+p")
    dialogs.page("3-folder-changed", title, OWN_FOLDER + "\\")
    # The progress page shows as long as the installation runs (a second
    # here, shorter than reading its texts takes): photographed over and
    # over until the finish page, 4-progress-*.png, for a person to look at.
    filming = threading.Event()
    film = threading.Thread(target=lambda: [subprocess.run(
        ["import", "-window", "root", os.path.join(shots, f"4-progress-{frame:02}.png")])
        for frame in range(40) if not filming.is_set()])
    dialogs.key("alt+i")
    film.start()
    dialogs.page("5-finish", title, "セットアップが完了しました", "Tavoline32 を起動する(&L)", "完了(&F)")
    filming.set()
    film.join()
    dialogs.key("alt+f")
    window = e2e.find(e2e.CAPTION, 60)
    check("完了 with the box ticked starts the program", window is not None)
    check("and the installer ends with exit code 0", dialogs.ended() == 0)
    if window:
        time.sleep(0.5)
        e2e.Form(window).click("Button10")
        check("the started program ends by 終了", e2e.gone(e2e.CAPTION, 30))
    machine.expect_installed("installed through the dialogs", version, arch, OWN_FOLDER, path=False)
    check("the program started from the finish page keeps its position in %APPDATA%\\tavoline32",
          len(machine.prefix.settings_files()) == 1, str(machine.prefix.settings_files()))

    # The same package opened again: repair or remove. (Wine's removal from
    # this page drops the registration and leaves the files, unlike msiexec
    # /x: the page is left by キャンセル here, which asks first.)
    dialogs.open(msi)
    dialogs.page("6-maintenance", title, f"Tavoline32 {version} はインストールされています", "修復(&R)", "削除(&M)")
    dialogs.key("Escape")
    dialogs.page("7-cancel", title, f"Tavoline32 {version} のセットアップを中止しますか?", "はい(&Y)", "いいえ(&N)")
    dialogs.key("alt+y")
    dialogs.page("8-cancelled", title, "セットアップは中止されました", "完了(&F)")
    dialogs.key("alt+f")
    check("the cancelled installer ends with an error", dialogs.ended() not in (0, None))
    machine.expect_installed("still installed after the cancel", version, arch, OWN_FOLDER, path=False)
    check("the uninstall runs quietly", machine.msiexec("/x", msi, "/qn") == 0)
    machine.expect_removed("removed")

    # An older version over a later one: refused, in Japanese.
    check("a later version installs quietly", machine.install(later) == 0)
    dialogs.open(msi)
    refusal = ("このコンピューターには新しい版の Tavoline32 がインストールされています。"
               "古い版をインストールするには、先に新しい版を削除してください。")
    box = e2e.find("Install Failed", 60) and "Install Failed"  # Wine's caption of the box
    dialogs.page("9-downgrade-refused", box or title, refusal)
    dialogs.key("Return")
    dialogs.page("10-not-installed", title, "セットアップを完了できませんでした", "完了(&F)")
    dialogs.key("alt+f")
    check("the refused installer ends with an error", dialogs.ended() not in (0, None))
    check("the later version stays installed",
          [value(v, "DisplayVersion") for v in uninstall_entries(machine.prefix.registry()).values()]
          == [f"{major}.{int(minor) + 1}"])
    machine.prefix.stop()


def locked_folder_case(build, work):
    uid = 65534 if os.geteuid() == 0 else None
    prefix = Prefix(work, uid)
    prefix.setup()
    folder = os.path.join(work, "locked")
    os.makedirs(folder)
    shutil.copy(os.path.join(build, "win32", "tavoline32.exe"), folder)
    os.chmod(folder, 0o555)
    bits = 32 if "MINGW_ARCH:STRING=i686" in open(os.path.join(build, "CMakeCache.txt")).read() else 64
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
            msi_case(build, os.path.abspath(sys.argv[3]), work, "--no-start" not in sys.argv)
        elif case == "features":
            features_case(build, os.path.abspath(sys.argv[3]), work)
        elif case == "dialogs":
            dialogs_case(build, os.path.abspath(sys.argv[3]), work, os.path.abspath(sys.argv[4]))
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
