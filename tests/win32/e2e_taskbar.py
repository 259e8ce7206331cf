#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The taskbar entry of tavoline32.exe under Wine, read from outside as a
# taskbar reads it: on a private Xvfb display with openbox as the window
# manager, and a Wine prefix whose windows the window manager takes (Wine's
# "Managed" mode; the walkthrough's prefix keeps Wine's windows to itself).
# The entries are the window manager's clients (_NET_CLIENT_LIST) without
# _NET_WM_STATE_SKIP_TASKBAR. Checked: one entry, the application window,
# named "tavoline32" with the emblem icon; the window "Tavoline32 3.10" and
# the boxes are owned (WM_TRANSIENT_FOR) and have none of their own;
# minimise and restore from the entry, the window's own buttons and its
# system menu; the entry's close (_NET_CLOSE_WINDOW) runs the close once and
# ends with exit code 0; a minimised start shows only the entry.
# Usage: e2e_taskbar.py BUILD-WIN64
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
WINE_RUN = os.path.join(ROOT, "scripts", "wine-run")
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
# The controls placed by the layout table, and the walkthrough's checks.
from e2e_walkthrough import CAPTION, Form, check, exit_code, failures, read, start_display, xdo  # noqa: E402
TITLE = "tavoline32"
SW_SHOWMINNOACTIVE = 7
# The caption buttons Wine draws, from the window's outer right edge, and
# the system menu's icon from its left edge (96 dpi).
MINIMISE_FROM_RIGHT = 47
MAXIMISE_FROM_RIGHT = 31
ICON_FROM_LEFT = 12


def run(*args):
    return subprocess.run(list(args), capture_output=True, text=True).stdout


def prop(window, name):
    """One property of an X window as xprop prints it, or None."""
    out = run("xprop", "-id", window, "-notype", name)
    m = re.match(re.escape(name) + r"(?: = |:\s)(.*)", out.strip(), re.S)
    if m is None or "not found" in m.group(1) or "no such atom" in m.group(1):
        return None
    return m.group(1).strip()


class Client:
    """A toplevel as the window manager has it."""

    def __init__(self, window):
        self.window = window
        name = prop(window, "_NET_WM_NAME")
        self.net_name = name.strip('"') if name is not None else None
        name = prop(window, "WM_NAME")
        self.name = name.strip('"') if name is not None else None
        self.states = set((prop(window, "_NET_WM_STATE") or "").replace(",", " ").split())
        owner = prop(window, "WM_TRANSIENT_FOR")
        self.owner = owner.split("#")[-1].strip() if owner else None
        state = prop(window, "WM_STATE") or ""
        self.iconic = "Iconic" in state

    @property
    def on_taskbar(self):
        return "_NET_WM_STATE_SKIP_TASKBAR" not in self.states


def clients():
    out = run("xprop", "-root", "-notype", "_NET_CLIENT_LIST")
    ids = out.split("#")[-1].replace(",", " ").split() if "#" in out else []
    return [Client(w) for w in ids]


def entries():
    return [c for c in clients() if c.on_taskbar]


def named(name):
    return [c for c in clients() if c.net_name == name]


def wait_for(what, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        value = what()
        if value:
            return value
        time.sleep(0.1)
    return what()


def icon(window):
    out = run("xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "=$0+\n", "_NET_WM_ICON")
    return [int(v) for v in out.split("=", 1)[1].replace(",", " ").split()] if "=" in out else []


def icon_sizes(data):
    sizes, i = [], 0
    while i + 2 <= len(data):
        w, h = data[i], data[i + 1]
        sizes.append((w, h))
        i += 2 + w * h
    return sizes


def mapped(window):
    return "IsViewable" in run("xwininfo", "-id", window)


def geometry(window):
    values = dict(line.split("=") for line in xdo("getwindowgeometry", "--shell", window).splitlines())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def active():
    out = run("xprop", "-root", "-notype", "_NET_ACTIVE_WINDOW")
    return out.split("#")[-1].strip() if "#" in out else None


def same(a, b):
    return a is not None and b is not None and int(a, 16) == int(b, 16)


class Program:
    """A running tavoline32.exe, its entry and its window."""

    def __init__(self, build, folder, show=None):
        exe = os.path.join(folder, "tavoline32.exe")
        args = [WINE_RUN, exe] if show is None else \
            [WINE_RUN, os.path.join(build, "tests", "win32", "start_shown.exe"), str(show), exe]
        log = open(os.path.join(folder, "wine.log"), "ab")
        self.process = subprocess.Popen(args, cwd=folder, stdout=log, stderr=log)
        found = wait_for(lambda: named(TITLE), 20)
        self.entry = found[0].window if found else None
        # The window exists hidden in a minimised start: found by name.
        ids = wait_for(lambda: xdo("search", "--name", f"^{re.escape(CAPTION)}$").split(), 10)
        self.window = hex(int(ids[0])) if ids else None
        self.caption_middle = 11
        time.sleep(0.5)

    def main(self):
        return next((c for c in clients() if same(c.window, self.window)), None)

    def shown(self):
        """The window is mapped and the entry is not minimised."""
        entry = next((c for c in clients() if same(c.window, self.entry)), None)
        return entry is not None and not entry.iconic and mapped(self.window)

    def minimised(self):
        """The entry is minimised and the window is hidden with it."""
        entry = next((c for c in clients() if same(c.window, self.entry)), None)
        return entry is not None and entry.iconic and not mapped(self.window)

    def caption_click(self, x_from_left=None, x_from_right=None):
        x, y, width, _ = geometry(self.window)
        at = x + x_from_left if x_from_left is not None else x + width - x_from_right
        xdo("mousemove", str(at), str(y + self.caption_middle), "click", "1")
        time.sleep(0.3)

    def restore_from_taskbar(self):
        run("wmctrl", "-i", "-a", self.entry)  # _NET_ACTIVE_WINDOW, as a taskbar click sends
        return wait_for(self.shown, 5)

    def close_from_taskbar(self):
        run("wmctrl", "-i", "-c", self.entry)  # _NET_CLOSE_WINDOW, the entry's close item


def boxes(program):
    """The boxes up over the window: toplevels it owns."""
    return [c for c in clients() if same(c.owner, program.window)]


def entry_and_ownership(program):
    found = entries()
    check("one taskbar entry", len(found) == 1, [c.net_name for c in found])
    entry = next((c for c in found if same(c.window, program.entry)), None)
    check("the entry is the application window, named \"tavoline32\"",
          entry is not None and entry.net_name == TITLE and entry.name == TITLE,
          entry and (entry.net_name, entry.name))
    main = program.main()
    check("the window \"Tavoline32 3.10\" is shown", main is not None and mapped(program.window))
    if main is None:
        return
    check("the window has no entry of its own", not main.on_taskbar, main.states)
    check("the window is owned by the application window", same(main.owner, program.entry), main.owner)
    entry_icon, window_icon = icon(program.entry), icon(program.window)
    check("the entry shows the emblem icon (the window's own, 32 x 32)",
          entry_icon == window_icon and (32, 32) in icon_sizes(entry_icon), icon_sizes(entry_icon))


def minimise_and_restore(program):
    ways = [
        ("the window's minimise button", lambda: program.caption_click(x_from_right=MINIMISE_FROM_RIGHT)),
        ("the window's system menu", lambda: (program.caption_click(x_from_left=ICON_FROM_LEFT), xdo("key", "n"))),
        ("the taskbar entry", lambda: xdo("windowminimize", program.entry)),
    ]
    for way, minimise in ways:
        minimise()
        check(f"minimised from {way}: the entry minimised, the window hidden", wait_for(program.minimised, 5))
        check(f"restored from the taskbar after {way}", program.restore_from_taskbar())
        check(f"the window active after the restore from {way}", wait_for(lambda: same(active(), program.window), 3),
              active())
    # A maximised window is hidden and comes back maximised.
    program.caption_click(x_from_right=MAXIMISE_FROM_RIGHT)
    maximised = wait_for(lambda: program.main() and "_NET_WM_STATE_MAXIMIZED_HORZ" in program.main().states, 3)
    check("the maximise button maximises", bool(maximised))
    program.caption_click(x_from_right=MINIMISE_FROM_RIGHT)
    check("a maximised window is minimised with the entry", wait_for(program.minimised, 5))
    check("it is restored from the taskbar", program.restore_from_taskbar())
    main = program.main()
    check("and is still maximised", main is not None and "_NET_WM_STATE_MAXIMIZED_HORZ" in main.states)
    program.caption_click(x_from_right=MAXIMISE_FROM_RIGHT)
    wait_for(lambda: geometry(program.window)[2] < 600, 3)


def session(build, folder):
    ini = os.path.join(folder, "tavoline32.ini")
    program = Program(build, folder)
    check("start shows the entry and the window", program.entry is not None and program.window is not None,
          (program.entry, program.window))
    if program.entry is None or program.window is None:
        program.process.kill()
        print(read(os.path.join(folder, "wine.log")).decode("utf-8", "replace")[-2000:])
        return
    entry_and_ownership(program)
    program.caption_middle = Form(program.window).top // 2

    # The version box belongs to the window: no entry of its own.
    Form(program.window).click("Button22")
    box = wait_for(lambda: boxes(program), 5)
    check("the version box is owned by the window", bool(box))
    if box:
        check("the version box has no entry of its own", not box[0].on_taskbar and len(entries()) == 1,
              [c.net_name for c in entries()])
        # Minimised from the entry while the box is up: the box goes with the
        # window and comes back with it.
        xdo("windowminimize", program.entry)
        check("minimised with the box up: the box hidden too",
              wait_for(lambda: program.minimised() and not mapped(box[0].window), 5))
        check("restored with the box up: the window and the box back",
              program.restore_from_taskbar() and wait_for(lambda: mapped(box[0].window), 3))
        run("wmctrl", "-i", "-a", box[0].window)
        time.sleep(0.3)
        xdo("key", "Escape")
        check("the version box closes with Esc", wait_for(lambda: not boxes(program), 3))

    minimise_and_restore(program)

    xdo("windowmove", program.window, "300", "60")
    wait_for(lambda: geometry(program.window)[:2] == (300, 60), 3)
    program.close_from_taskbar()
    check("the entry's close ends the program with exit code 0", exit_code(program.process) == 0)
    saved = read(ini) if os.path.exists(ini) else b""
    check("the entry's close saved the position", saved == b"[form]\r\nleft=300\r\ntop=60\r\n", repr(saved))

    # A minimised start: only the entry, minimised; the first restore shows
    # the window with the caret in Edit1.
    os.remove(ini)
    program = Program(build, folder, SW_SHOWMINNOACTIVE)
    check("minimised start: the entry is there", program.entry is not None)
    if program.entry is None:
        program.process.kill()
        return
    time.sleep(1)
    check("minimised start: the entry minimised, the window not shown", program.minimised())
    check("minimised start: one entry", len(entries()) == 1, [c.net_name for c in entries()])
    check("minimised start: restored from the taskbar", program.restore_from_taskbar())
    wait_for(lambda: same(active(), program.window), 3)
    time.sleep(0.3)
    xdo("type", "--delay", "80", "76")
    time.sleep(0.3)
    helper = os.path.join(build, "tests", "win32", "window_text.exe")
    lines = subprocess.run([WINE_RUN, helper, CAPTION], capture_output=True).stdout.decode("utf-8", "replace")
    lines = lines.split("\n")
    check("minimised start: the first restore puts the caret into Edit1", len(lines) > 8 and lines[8] == "76",
          lines[8:9])
    xdo("windowminimize", program.entry)
    wait_for(program.minimised, 5)
    program.close_from_taskbar()
    check("closed while minimised: exit code 0", exit_code(program.process) == 0)
    saved = read(ini) if os.path.exists(ini) else b""
    check("closed while minimised: the restored position saved", saved == b"[form]\r\nleft=207\r\ntop=142\r\n",
          repr(saved))

    # The close runs once: a settings file that cannot be written gives one
    # fault box, and a second close from the entry while it is up none more.
    subprocess.run([WINE_RUN, "cmd", "/c", "attrib", "+r", "tavoline32.ini"], cwd=folder,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    before = read(ini)
    program = Program(build, folder)
    if program.entry is None:
        check("start with a read-only settings file", False)
        program.process.kill()
        return
    program.close_from_taskbar()
    box = wait_for(lambda: boxes(program), 5)
    check("read-only settings file: the entry's close shows the fault box", len(box or []) == 1)
    program.close_from_taskbar()
    time.sleep(1)
    check("a second close from the entry shows no second box", len(boxes(program)) == 1,
          [c.net_name for c in boxes(program)])
    check("the fault box has no entry of its own", len(entries()) == 1, [c.net_name for c in entries()])
    if box:
        run("wmctrl", "-i", "-a", box[0].window)
        time.sleep(0.3)
        xdo("key", "Return")
    check("after the box the program ends with exit code 0", exit_code(program.process) == 0)
    check("the read-only file is unchanged", read(ini) == before)


def main():
    build = os.path.abspath(sys.argv[1])
    xvfb = start_display()
    # A prefix of its own, beside the walkthrough's, whose windows the window
    # manager takes (scripts/wine-setup and wine-run add the suffix).
    os.environ["TAVOLINE_WINE_BUILD"] = "managed"
    folder = tempfile.mkdtemp(prefix="tavoline32-taskbar-")
    wm = None
    try:
        wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: "#" in run("xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK"), 10)
        subprocess.run([os.path.join(ROOT, "scripts", "wine-setup"), "--restart", "--managed"], check=True)
        shutil.copy(os.path.join(build, "win32", "tavoline32.exe"), folder)
        session(build, folder)
    finally:
        subprocess.run([os.path.join(ROOT, "scripts", "wine-setup"), "--stop"])
        subprocess.run(["chmod", "-R", "u+w", folder])
        shutil.rmtree(folder, ignore_errors=True)
        if wm is not None:
            wm.terminate()
            wm.wait()
        xvfb.terminate()
        xvfb.wait()
    print(f"{len(failures)} failed" if failures else "taskbar test passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
