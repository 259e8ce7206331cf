# SPDX-License-Identifier: MIT
"""A private X display for driving the calculator as a user would.

Xvfb at 96 dpi with openbox as the window manager, plus thin wrappers over
the X tools that give real input (xdotool) and read what a user can see
(xwininfo, xprop, xclip, xwd). Every wait is bounded and every process
started here is killed on stop, and with the test process if it dies.
"""
import ctypes
import os
import random
import shutil
import signal
import subprocess
import tempfile
import time

TOOLS = ("Xvfb", "xdotool", "xwininfo", "xprop", "xclip", "xwd", "convert", "wmctrl")
SCREEN = (1280, 1024)

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    # A test killed by its timeout must not leave an X server or a
    # calculator behind.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


class WaitTimeout(AssertionError):
    pass


def wait_until(what, probe, timeout=10.0, interval=0.02):
    """Polls probe until it returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise WaitTimeout(f"no {what} within {timeout} s")
        time.sleep(interval)


def missing_tools():
    return [t for t in TOOLS if shutil.which(t) is None]


OPENBOX = ("openbox", "--sm-disable")
METACITY = ("metacity", "--replace")


class XSession:
    def __init__(self, window_manager=OPENBOX, screen=SCREEN):
        self.window_manager = window_manager
        self.screen = screen
        self.tmp = tempfile.mkdtemp(prefix="tavoline-e2e-")
        self._children = []
        self.display = None
        self.env = None

    # --- processes -------------------------------------------------------

    def spawn(self, argv, **kwargs):
        """Starts a child in its own process group; stop() ends it."""
        kwargs.setdefault("env", self.env)
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        child = subprocess.Popen(argv, start_new_session=True, preexec_fn=_die_with_parent, **kwargs)
        self._children.append(child)
        return child

    @staticmethod
    def end(child, grace=3.0):
        """Ends a child and everything in its process group."""
        for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, 5.0)):
            if child.poll() is not None:
                break
            try:
                os.killpg(child.pid, sig)
            except ProcessLookupError:
                break
            try:
                child.wait(timeout=wait)
            except subprocess.TimeoutExpired:
                pass
        try:
            os.killpg(child.pid, signal.SIGKILL)  # stragglers of the group
        except (ProcessLookupError, PermissionError):
            pass

    def start(self):
        missing = missing_tools() + [t for t in self.window_manager[:1] if shutil.which(t) is None]
        if missing:
            raise RuntimeError("missing X tools: " + " ".join(missing) + " (scripts/install-deps test)")
        self._start_server()
        self.env = self._client_env()
        self._settle_keyboard()
        name = self.window_manager[0]
        wm_log = os.path.join(self.tmp, name + ".log")
        with open(wm_log, "wb") as log:
            wm = self.spawn(list(self.window_manager), stdout=log, stderr=subprocess.STDOUT)
        try:
            wait_until("window manager", lambda: wm.poll() is not None or "window id" in self.query(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]), timeout=30.0)
        finally:
            if wm.poll() is not None:
                with open(wm_log, errors="replace") as log:
                    raise RuntimeError(f"{name} ended ({wm.returncode}) on {self.display}: {log.read()}")
        return self

    def _start_server(self, attempts=8):
        """Starts Xvfb on a display number that no other server uses."""
        for _ in range(attempts):
            number = random.randrange(100, 1000)
            if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
                continue
            server = self.spawn(["Xvfb", f":{number}", "-screen", "0", f"{self.screen[0]}x{self.screen[1]}x24",
                                 "-dpi", "96", "-nolisten", "tcp", "-noreset"], env=os.environ.copy())
            probe = ["xprop", "-display", f":{number}", "-root", "_NET_SUPPORTING_WM_CHECK"]
            # the server ends at once when another one took the number first
            wait_until("X server", lambda: server.poll() is not None or self.run(probe).returncode == 0,
                       timeout=20.0)
            if server.poll() is None:
                self.display = f":{number}"
                return
        raise RuntimeError("no free display number for Xvfb")

    def _settle_keyboard(self):
        # The first key that xdotool sends comes from the server's XTEST
        # keyboard, another device than the one the server started with, so
        # the server hands out a new keyboard map with it. A window manager
        # then ungrabs and grabs its key bindings again, and a key sent
        # meanwhile (Alt+F4 among them) is lost: about one in twenty here.
        # Let that happen once before anyone listens.
        self.xdotool("key", "shift")

    def _client_env(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "WAYLAND_", "XDG_")) and k not in ("XAUTHORITY", "DISPLAY")}
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
                   XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                   HOME=self.tmp)
        return env

    def stop(self):
        for child in reversed(self._children):
            self.end(child)
        self._children.clear()
        shutil.rmtree(self.tmp, ignore_errors=True)

    # --- tools -----------------------------------------------------------

    def run(self, argv, timeout=10.0):
        return subprocess.run(argv, env=self.env, capture_output=True, timeout=timeout)

    def query(self, argv, timeout=10.0):
        """The text output of a tool, or "" when it fails."""
        done = self.run(argv, timeout)
        return done.stdout.decode("utf-8", "replace") if done.returncode == 0 else ""

    def xdotool(self, *args, timeout=10.0):
        done = self.run(["xdotool", *args], timeout)
        if done.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(args)}: {done.stderr.decode(errors='replace').strip()}")
        return done.stdout.decode()

    # --- windows ---------------------------------------------------------

    def visible_windows(self, name_regex):
        return [int(w) for w in self.query(["xdotool", "search", "--onlyvisible", "--name", name_regex]).split()]

    def wait_window(self, name_regex, timeout=15.0, process=None, log=None):
        """The first visible window named so. With the `process` that is to
        show it, a process that ends first fails at once, with its output
        (the file `log`) in the message."""
        def probe():
            found = (self.visible_windows(name_regex) or [None])[0]
            if found is None and process is not None and process.poll() is not None:
                output = ""
                if log:
                    with open(log, errors="replace") as f:
                        output = f.read()
                raise AssertionError(f"the program ended (exit {process.returncode}) before a window named "
                                     f"{name_regex!r} showed: {output}")
            return found
        return wait_until(f"visible window named {name_regex!r}", probe, timeout)

    def wait_window_gone(self, window, timeout=10.0):
        wait_until(f"window {window:#x} to go", lambda: not self.is_viewable(window), timeout)

    def is_viewable(self, window):
        return "IsViewable" in self.query(["xwininfo", "-id", str(window)])

    def wait_until_active(self, window, timeout=10.0):
        # The window manager names the active window before the client has
        # taken the input focus; a key sent in between (Alt+F4 among them)
        # finds no focused client and is lost. Wait for both.
        wait_until(f"window {window:#x} to be active",
                   lambda: self.active_window() == window and self.focus_window() == window, timeout)

    def title(self, window):
        return self.xdotool("getwindowname", str(window)).rstrip("\n")

    def focus_window(self):
        """The top-level window that holds the X input focus."""
        out = self.query(["xdotool", "getwindowfocus"]).strip()
        return int(out) if out.isdigit() else None

    def active_window(self):
        out = self.query(["xdotool", "getactivewindow"]).strip()
        return int(out) if out else None

    def client_geometry(self, window):
        """(x, y, width, height) of the client area in screen coordinates."""
        info = {}
        for line in self.query(["xwininfo", "-id", str(window)]).splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def frame_extents(self, window):
        """(left, right, top, bottom) of the window manager's frame."""
        out = self.query(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"])
        if "=" not in out:
            return None
        return tuple(int(v) for v in out.split("=", 1)[1].split(","))

    def outer_position(self, window):
        """The screen point of the window's outer top-left corner, frame included."""
        x, y, _, _ = self.client_geometry(window)
        left, _, top, _ = wait_until("frame extents", lambda: self.frame_extents(window))
        return x - left, y - top

    def atoms(self, window, prop):
        """The atom names of an ATOM list property, e.g. _NET_WM_ALLOWED_ACTIONS."""
        out = self.query(["xprop", "-id", str(window), prop])
        return [a.strip() for a in out.split("=", 1)[1].split(",")] if "=" in out else []

    def text_property(self, window, prop):
        """A text property's value, or None when it is not set."""
        out = self.query(["xprop", "-id", str(window), prop])
        if "=" not in out:
            return None
        return out.split("=", 1)[1].strip().strip('"')

    def maximise(self, window, on=True):
        self.run(["wmctrl", "-i", "-r", str(window), "-b",
                  ("add" if on else "remove") + ",maximized_vert,maximized_horz"], timeout=10.0)

    def drag(self, x0, y0, x1, y1):
        """Presses the left button at one screen point and lets go at another."""
        self.xdotool("mousemove", str(x0), str(y0), "mousedown", "1", "sleep", "0.2",
                     "mousemove", str((x0 + x1) // 2), str((y0 + y1) // 2), "sleep", "0.1",
                     "mousemove", str(x1), str(y1), "sleep", "0.2", "mouseup", "1")

    def wm_class(self, window):
        out = self.query(["xprop", "-id", str(window), "WM_CLASS"])
        return [part.strip().strip('"') for part in out.split("=", 1)[1].split(",")] if "=" in out else []

    # --- input -----------------------------------------------------------

    def click(self, window, x, y):
        """A left click at a point of the window's client area."""
        self.xdotool("mousemove", "--window", str(window), str(x), str(y), "click", "1")

    def click_screen(self, x, y):
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def key(self, *keys):
        self.xdotool("key", "--delay", "40", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    # --- what the screen shows -------------------------------------------

    def screenshot(self):
        """The whole screen as (width, height, RGB bytes)."""
        xwd = self.run(["xwd", "-root", "-silent"], timeout=20.0)
        ppm = subprocess.run(["convert", "xwd:-", "-depth", "8", "ppm:-"], input=xwd.stdout, capture_output=True,
                             timeout=20.0, check=True).stdout
        fields, at = [], 0
        while len(fields) < 4:  # magic, width, height, maxval
            while ppm[at:at + 1].isspace() or ppm[at:at + 1] == b"#":
                if ppm[at:at + 1] == b"#":
                    at = ppm.index(b"\n", at)
                at += 1
            end = at
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[at:end])
            at = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise RuntimeError("unexpected screenshot format")
        width, height = int(fields[1]), int(fields[2])
        return width, height, ppm[at + 1:at + 1 + 3 * width * height]

    @staticmethod
    def pixel(shot, x, y):
        width, _, data = shot
        at = 3 * (y * width + x)
        return tuple(data[at:at + 3])

    def count_pixels(self, shot, window, wanted):
        """How many pixels of the window's client area satisfy wanted(rgb)."""
        x0, y0, width, height = self.client_geometry(window)
        return sum(1 for y in range(y0, y0 + height) for x in range(x0, x0 + width)
                   if wanted(self.pixel(shot, x, y)))

    # --- clipboard -------------------------------------------------------

    def set_clipboard(self, text):
        """Owns the clipboard with a marker text until a program takes it over."""
        owner = self.spawn(["xclip", "-quiet", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        wait_until("marker on the clipboard", lambda: self.clipboard() == text, timeout=10.0)

    def clipboard(self):
        try:
            done = self.run(["xclip", "-selection", "clipboard", "-o"], timeout=3.0)
        except subprocess.TimeoutExpired:
            return None
        return done.stdout.decode("utf-8", "replace") if done.returncode == 0 else None
