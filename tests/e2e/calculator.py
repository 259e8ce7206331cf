# SPDX-License-Identifier: MIT
"""The calculator program seen from outside: its layout, started from a
private copy of the executable, driven by mouse and keyboard."""
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

from xsession import wait_until  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "expected"))
from layout import CAPTION as TITLE, CLIENT_SIZE, DESIGNED_POSITION, KEYPAD, LAYOUT, TAB_ORDER  # noqa: E402

TITLE_RE = "^" + TITLE.replace(".", r"\.") + "$"
# The version box and the fault box carry the application title: the
# executable's name up to its first ".", letters after the first in lower case.
BOX_TITLE = "tavoline32"
SILVER = (192, 192, 192)
WHITE = (255, 255, 255)
# The command that runs the program, when it is not run directly (the
# aarch64 build's under qemu-user, scripts/arm64-run); the window or a box
# of an emulated program takes seconds to come.
LAUNCHER = shlex.split(os.environ.get("TAVOLINE_PROGRAM_LAUNCHER", ""))
START_TIMEOUT = 180.0 if LAUNCHER else 15.0


class Calculator:
    """One run of the program from its own folder, so that its settings
    file (tavoline32.ini beside the executable) is private to the test."""

    def __init__(self, session, exe, folder=None):
        self.session = session
        self.folder = folder or tempfile.mkdtemp(prefix="calc-", dir=session.tmp)
        self.exe = os.path.join(self.folder, "tavoline32")
        if not os.path.exists(self.exe):
            shutil.copy2(exe, self.exe)
        self.ini = os.path.join(self.folder, "tavoline32.ini")
        self.process = None
        self.window = None
        self.focus = None  # the control that has the keyboard focus, as the test moved it
        self.run_as = ()  # a command that runs the program as another user (setpriv ...)

    def start(self, args=(), **env):
        """Starts the program with extra command-line arguments and
        environment variables, and waits until its window is active."""
        self.log = open(os.path.join(self.folder, "output.log"), "wb")
        self.process = self.session.spawn([*self.run_as, *LAUNCHER, self.exe, *args], cwd=self.session.tmp, stdout=self.log,
                                          stderr=subprocess.STDOUT, env={**self.session.env, **env})
        self.window = self.session.wait_window(TITLE_RE, timeout=START_TIMEOUT, process=self.process,
                                               log=self.log.name)
        self.session.wait_until_active(self.window)
        self.focus = "Edit1"
        return self

    def wait_box(self):
        """The message box that the last action opened, once it has the focus."""
        # xdotool matches names without regard to case; the title is compared exactly
        box = self.session.wait_window("^" + BOX_TITLE + "$", timeout=START_TIMEOUT)
        self.session.wait_until_active(box)
        title = self.session.title(box)
        if title != BOX_TITLE:
            raise AssertionError(f"box titled {title!r}, not {BOX_TITLE!r}")
        return box

    def stop(self):
        if self.process is not None:
            self.session.end(self.process)
            self.log.close()

    def wait_exit(self, timeout=30.0):
        return self.process.wait(timeout=timeout)

    def output(self):
        with open(os.path.join(self.folder, "output.log"), "rb") as f:
            return f.read().decode("utf-8", "replace")

    # --- input -----------------------------------------------------------

    def click(self, control):
        left, top, width, height = LAYOUT[control]
        self.session.click(self.window, left + width // 2, top + height // 2)
        self.focus = control

    def tap(self, digits):
        for c in digits:
            self.click(KEYPAD[c])

    def enter_zero_thickness_inputs(self):
        """Roll 318.23 typed, core 76 and thickness 0 on the keypad: the
        length button then divides by zero."""
        self.click("Edit1")
        self.session.type("318.23")
        self.click("Edit2")
        self.tap("76")
        self.click("Edit3")
        self.tap("0")

    def enter_typical_inputs(self):
        """Core 76 and length 3000 on the keypad, thickness 25 typed."""
        self.click("Edit2")
        self.tap("76")
        self.click("Edit3")
        self.session.type("25")
        self.click("Edit4")
        self.tap("3000")

    def enter_typical_inputs_by_keyboard(self):
        """The same inputs with the keyboard alone: Tab to each field, type."""
        for field, text in (("Edit2", "76"), ("Edit3", "25"), ("Edit4", "3000")):
            self.focus_by_tab(field)
            self.session.type(text)

    def press_by_keyboard(self, button):
        self.focus_by_tab(button)
        self.session.key("space")

    def focus_by_tab(self, control):
        """Moves the focus with Tab or Shift+Tab, the shorter way round."""
        n = len(TAB_ORDER)
        ahead = (TAB_ORDER.index(control) - TAB_ORDER.index(self.focus)) % n
        keys = ["Tab"] * ahead if ahead <= n - ahead else ["shift+Tab"] * (n - ahead)
        if keys:
            self.session.key(*keys)
        self.focus = control

    # --- what a user can read ----------------------------------------------

    def field_text(self, k):
        """Field k's text, copied to the clipboard from the keyboard (a click
        would empty the field). An "x" typed at its end and taken away again
        makes even an empty field copy something."""
        self.focus_by_tab(f"Edit{k}")
        marker = f"<nothing copied from Edit{k}>"
        self.session.set_clipboard(marker)
        self.session.key("End", "x", "ctrl+a", "ctrl+c", "End", "BackSpace")
        copied = wait_until(f"Edit{k}'s text on the clipboard",
                            lambda: (lambda t: t if t not in (None, marker) else None)(self.session.clipboard()),
                            timeout=10.0)
        if not copied.endswith("x"):
            raise AssertionError(f"Edit{k} copied {copied!r} without the probe")
        return copied[:-1]

    def client_origin(self):
        x, y, _, _ = self.session.client_geometry(self.window)
        return x, y

    def field_colour(self, k, shot=None):
        """The most common colour inside field k's border: its background."""
        shot = shot or self.session.screenshot()
        ox, oy = self.client_origin()
        left, top, width, height = LAYOUT[f"Edit{k}"]
        counts = {}
        for y in range(oy + top + 4, oy + top + height - 4):
            for x in range(ox + left + 4, ox + left + width - 4):
                colour = self.session.pixel(shot, x, y)
                counts[colour] = counts.get(colour, 0) + 1
        return max(counts, key=counts.get)

    def settings(self):
        with open(self.ini, "rb") as f:
            return f.read()
