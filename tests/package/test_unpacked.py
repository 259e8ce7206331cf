# SPDX-License-Identifier: MIT
"""The Debian package from the outside: its control fields and files, and
the unpacked program started as an ordinary user (not root, who owns the
unpacked tree) under Xvfb with openbox. The program folder belongs to
another user and cannot be written, so closing the window keeps the
position in the user's ~/.config/tavoline32/tavoline32.ini, with no box.
A package of another processor's programs is started through
TAVOLINE_PROGRAM_LAUNCHER (an emulator).

usage: test_unpacked.py PACKAGE VERSION   (exit 77: skipped, not root)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from calculator import LAUNCHER, START_TIMEOUT, Calculator
from xsession import XSession, wait_until

NOBODY = 65534
PACKAGE = VERSION = None

FILES = [
    "usr/bin/tavoline32",
    "usr/bin/rollcalc",
    "usr/share/applications/tavoline32.desktop",
    "usr/share/metainfo/org.tavoline32.tavoline32.metainfo.xml",
    "usr/share/icons/hicolor/scalable/apps/tavoline32.svg",
    "usr/share/man/man1/tavoline32.1.gz",
    "usr/share/man/man1/rollcalc.1.gz",
    "usr/share/doc/tavoline32/copyright",
    "usr/share/doc/tavoline32/changelog.Debian.gz",
] + [f"usr/share/icons/hicolor/{n}x{n}/apps/tavoline32.png" for n in (16, 22, 24, 32, 48, 64, 128, 256)]


def field(name):
    return subprocess.run(["dpkg-deb", "-f", PACKAGE, name], capture_output=True, text=True,
                          check=True).stdout.strip()


class UnpackedPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="tavoline-deb-")
        cls.addClassCleanup(shutil.rmtree, cls.root, ignore_errors=True)
        os.chmod(cls.root, 0o755)  # the ordinary user must reach the program
        subprocess.run(["dpkg-deb", "-x", PACKAGE, cls.root], check=True)

    def test_control_fields(self):
        self.assertEqual(field("Package"), "tavoline32")
        self.assertEqual(field("Version"), f"{VERSION}-1")
        self.assertEqual(field("Section"), "math")
        # the architecture that the file name says
        self.assertEqual(field("Architecture"), re.sub(r".*_(\w+)\.deb$", r"\1", PACKAGE))
        depends = field("Depends")
        for library in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6", "libstdc++6"):
            self.assertIn(library, depends)
        self.assertTrue(field("Description").startswith("film roll calculator\n"))

    def test_contents(self):
        for name in FILES:
            self.assertTrue(os.path.isfile(os.path.join(self.root, name)), name)
        for program in ("tavoline32", "rollcalc"):
            path = os.path.join(self.root, "usr/bin", program)
            sections = subprocess.run(["readelf", "-S", path], capture_output=True, text=True,
                                      env={"LC_ALL": "C"}, check=True).stdout
            self.assertNotIn(".symtab", sections, f"{program} not stripped")
        everything = [os.path.relpath(os.path.join(d, f), self.root)
                      for d, _, files in os.walk(self.root) for f in files]
        self.assertTrue(all(p.startswith("usr/") for p in everything), everything)
        version = subprocess.run([*LAUNCHER, os.path.join(self.root, "usr/bin/rollcalc"), "--version"],
                                 capture_output=True, text=True, check=True).stdout
        self.assertEqual(version, f"rollcalc {VERSION}\n")

    def test_ordinary_user_keeps_position_in_own_config(self):
        home = tempfile.mkdtemp(prefix="tavoline-home-")
        self.addCleanup(shutil.rmtree, home, ignore_errors=True)
        os.chown(home, NOBODY, NOBODY)
        session = XSession()
        self.addCleanup(session.stop)
        session.start()
        env = {k: v for k, v in session.env.items() if k not in ("XDG_CONFIG_HOME", "XDG_RUNTIME_DIR")}
        env["HOME"] = home
        program = os.path.join(self.root, "usr/bin/tavoline32")
        launcher = list(LAUNCHER)
        if launcher and not launcher[0].startswith("/usr/"):
            # The emulator's launcher lies in the checkout, which the other
            # user may not reach (one under /root, or in a home folder of
            # mode 700): a copy of it in a folder of its own.
            folder = tempfile.mkdtemp(prefix="tavoline-launcher-")
            self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
            os.chmod(folder, 0o755)
            launcher[0] = shutil.copy(launcher[0], folder)
        log = open(os.path.join(home, "output.log"), "wb")
        self.addCleanup(log.close)
        calc = session.spawn(["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
                              *launcher, program], env=env, cwd=home, stdout=log, stderr=subprocess.STDOUT)
        window = session.wait_window("^Tavoline32 " + re.escape(VERSION) + "$", timeout=START_TIMEOUT,
                                     process=calc, log=log.name)
        session.wait_until_active(window)
        # the installed program computes: the typical roll from the keyboard
        form = Calculator(session, program, os.path.dirname(program))
        form.window, form.focus = window, "Edit1"
        form.enter_typical_inputs_by_keyboard()
        form.press_by_keyboard("Button1")
        self.assertEqual(form.field_text(1), "318.23")
        session.xdotool("windowmove", str(window), "300", "50")
        wait_until("the window at (300, 50)", lambda: session.outer_position(window) == (300, 50))
        session.key("alt+F4")
        # a box would keep the program running
        code = calc.wait(timeout=10.0)
        with open(log.name, errors="replace") as output:
            self.assertEqual(code, 0, output.read())

        ini = os.path.join(home, ".config/tavoline32/tavoline32.ini")
        with open(ini, "rb") as f:
            self.assertEqual(f.read(), b"[form]\r\nleft=300\r\ntop=50\r\n")
        self.assertEqual(os.stat(ini).st_uid, NOBODY)
        self.assertEqual(sorted(os.listdir(os.path.join(self.root, "usr/bin"))), ["rollcalc", "tavoline32"])


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    PACKAGE, VERSION = sys.argv.pop(1), sys.argv.pop(1)
    if os.geteuid() != 0:
        print("skipped: needs root to unpack as one user and run as another")
        sys.exit(77)
    unittest.main(verbosity=2)
