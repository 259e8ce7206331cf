#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The walkthrough of tavoline32.exe under Wine on a private Xvfb display,
# driven by xdotool and read through the clipboard: the first start, the
# typical calculation, the division-by-zero fault box, the version box, the
# position saved beside the executable and restored, a settings file with
# the read-only attribute, and a position off every monitor; the fault
# boxes' Japanese text read from their pixels too (drawn in a face that has
# its characters). Usage: e2e_walkthrough.py BUILD (build-win64 or
# build-win32)
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
WINE_RUN = os.path.join(HERE, "..", "..", "scripts", "wine-run")
SETUP = os.path.join(HERE, "..", "..", "scripts", "wine-setup")
sys.path.insert(0, os.path.join(HERE, "..", "expected"))
import box_glyphs  # noqa: E402  (HERE is on the path: the script's folder)
from layout import CAPTION, CLIENT_SIZE, CONTROLS, DESIGNED_POSITION, KEYPAD, LAYOUT  # noqa: E402

# The controls' places in the client area (96 dpi), by name or, for the
# keypad, by the character a key types.
TABLE = {**LAYOUT, **{c: LAYOUT[name] for c, name in KEYPAD.items()}}
# The fields among the window's controls, in order of creation.
FIELD_LINES = [i for i, c in enumerate(CONTROLS) if c["kind"] == "field"]
failures = []


def check(what, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + what + (f": {detail}" if detail and not ok else ""))
    if not ok:
        failures.append(what)


def xdo(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def start_display(display=None):
    """A private Xvfb on `display`, or on a number it picks itself, with
    DISPLAY set to it; returned once a client can connect, its keyboard map
    settled."""
    if display is None:
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                                 "-nolisten", "tcp"],
                                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            display = ":" + displayfd.readline().strip()
    else:
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = display
    for _ in range(50):
        if subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0:
            break
        time.sleep(0.1)
    # xdotool's first key comes from the server's XTEST keyboard, which
    # hands out a new keyboard map; Wine and a window manager reload their
    # key tables on it, and a key sent meanwhile can be lost. Once, here.
    xdo("key", "shift")
    return xvfb


def shown(name):
    """The visible windows of that name (xdotool ignores case), without the
    application window: it carries the title "tavoline32" too, but has no
    size (the X window of 1 x 1 that Wine gives it)."""
    ids = xdo("search", "--onlyvisible", "--name", f"^{name}$").split()
    return [w for w in ids if "Geometry: 1x1" not in xdo("getwindowgeometry", w)]


def find(name, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        ids = shown(name)
        if ids:
            return ids[0]
        time.sleep(0.1)
    return None


def gone(name, timeout=5.0):
    end = time.time() + timeout
    while time.time() < end:
        if not shown(name):
            return True
        time.sleep(0.1)
    return False


def geometry(window):
    out = xdo("getwindowgeometry", "--shell", window)
    values = dict(line.split("=") for line in out.splitlines())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def box_text(build, title):
    """The texts of the box's controls, read by a Windows helper under Wine."""
    helper = os.path.join(build, "tests", "win32", "window_text.exe")
    return subprocess.run([WINE_RUN, helper, title], capture_output=True).stdout.decode("utf-8", "replace")


def box_face_lost(build, title, line):
    """Why the text control of box `title` that holds `line` does not show
    its characters on the screen (empty boxes in their place...), or None.
    Read again for up to 3 s: the box may not have painted yet."""
    helper = os.path.join(build, "tests", "win32", "window_text.exe")
    why, end = "no text control holds it", time.time() + 3
    while time.time() < end:
        out = subprocess.run([WINE_RUN, helper, title, "--places"], capture_output=True).stdout
        for entry in out.decode("utf-8", "replace").split("\n"):
            text, *edges = entry.split("\t")
            if line in text.splitlines() and len(edges) == 4:
                pieces = box_glyphs.glyphs(box_glyphs.grab(*map(int, edges)))
                why = box_glyphs.lost_face(pieces, text)
                if why is None:
                    return None
                if pieces:
                    why += ":\n" + box_glyphs.picture(pieces)
        time.sleep(0.3)
    return why


def field_texts(build):
    """Edit1 to Edit4, from the window's controls in order of creation."""
    lines = box_text(build, CAPTION).split("\n")
    return [lines[i] for i in FIELD_LINES] if len(lines) > max(FIELD_LINES) else lines


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True).stdout


class Form:
    """The running window: controls found by the layout table, scaled as
    the window scales itself (the factor is read from its outer size)."""

    def __init__(self, window):
        self.window = window
        _, _, width, height = geometry(window)
        # Outer = client + 2 borders (+ caption): find the scale that fits.
        for measured in range(12, 40):
            client_w, client_h = (round(size * measured / 12) for size in CLIENT_SIZE)
            border = (width - client_w) / 2
            caption = height - client_h - border
            if border == int(border) and 0 <= border <= 12 and 10 <= caption <= 40:
                self.scale, self.border, self.top = measured / 12, int(border), int(border + caption)
                return
        raise RuntimeError(f"cannot place the controls in a window of {width}x{height}")

    def click(self, name):
        left, top, width, height = TABLE[name]
        x = self.border + round((left + width / 2) * self.scale)
        y = self.top + round((top + height / 2) * self.scale)
        xdo("mousemove", "--window", self.window, str(x), str(y), "click", "1")
        time.sleep(0.15)

    def key(self, *keys):
        xdo("key", "--delay", "60", *keys)
        time.sleep(0.15)

    def type(self, text):
        xdo("type", "--delay", "80", text)
        time.sleep(0.15)

    def copy_field_before(self, button):
        """Shift+Tab from a compute button to the field before it in tab
        order (its whole text selected), then Ctrl+C."""
        subprocess.run(["xclip", "-selection", "clipboard"], input="", text=True)
        self.key("shift+Tab", "ctrl+c")
        end = time.time() + 3
        while time.time() < end:
            text = clipboard()
            if text:
                return text
            time.sleep(0.1)
        return ""


def start(folder):
    log = open(os.path.join(folder, "wine.log"), "ab")
    process = subprocess.Popen([WINE_RUN, os.path.join(folder, "tavoline32.exe")], cwd=folder, stdout=log,
                               stderr=log)
    # A first start in a new prefix, or through the 32-bit emulator, takes
    # up to about 15 s to its first frame.
    window = find(CAPTION, timeout=60.0)
    time.sleep(0.5)  # the first activation puts the caret into Edit1
    return process, window


def exit_code(process, timeout=10):
    """The program's exit code, or None (and the program killed) when it
    does not end in time."""
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        return None


def read(path):
    with open(path, "rb") as f:
        return f.read()


def walkthrough(build, folder):
    ini = os.path.join(folder, "tavoline32.ini")
    process, window = start(folder)
    check("first start shows the window", window is not None)
    if window is None:
        process.kill()
        return
    x, y, _, _ = geometry(window)
    check(f"first start at {DESIGNED_POSITION}", (x, y) == DESIGNED_POSITION, f"({x}, {y})")
    form = Form(window)
    print(f"     (the window font measures {round(form.scale * 12)} for \"0\": scale {form.scale:.3f})")

    # The keyboard alone: the caret is in Edit1 from the first activation
    # (a click on the heading only gives the display's focus to the window);
    # Enter goes round the fields, Tab to Button1, Enter presses it, the
    # arrow keys go on to Button4.
    xdo("mousemove", "--window", window, str(form.border + 150), str(form.top + 30), "click", "1")
    time.sleep(0.3)
    for text in ("1", "76", "25", "3000"):
        form.type(text)
        form.key("Return")
    form.key("Tab", "Return")
    texts = field_texts(build)
    check("keyboard alone: Enter ring, Tab and Enter on Button1", texts == ["318.23", "76", "25", "3000"], texts)
    form.key("Right", "Right", "Down", "Return")
    texts = field_texts(build)
    check("keyboard alone: arrow keys to Button4", texts == ["318.23", "76", "25", "3000.04"], texts)

    # The typical calculation: keypad, keyboard, keypad, compute.
    form.click("Edit2")
    form.click("7")
    form.click("6")
    form.click("Edit3")
    form.type("25")
    form.click("Edit4")
    form.click("3")
    form.click("0")
    form.click("0")
    form.click("0")
    form.click("Button1")
    if os.environ.get("E2E_SHOT"):
        subprocess.run(["import", "-window", "root", os.environ["E2E_SHOT"]])
    result = form.copy_field_before("Button1")
    check("typical calculation gives 318.23", result == "318.23", repr(result))

    # Division by zero: a film length of 0 for the thickness.
    form.click("Edit4")
    form.click("0")
    form.click("Button3")
    box = find("Tavoline32", 5)
    check("division by zero shows the fault box", box is not None)
    if box is not None:
        text = box_text(build, "Tavoline32")
        check("fault box text", "0 による浮動小数点数除算." in text.splitlines(), repr(text))
        why = box_face_lost(build, "Tavoline32", "0 による浮動小数点数除算.")
        check("fault box text drawn in Japanese glyphs", why is None, why)
        form.key("Return")
        check("fault box closes with Enter", gone("Tavoline32"))
    form.click("Edit4")
    form.type("3000")
    form.click("Button1")
    result = form.copy_field_before("Button1")
    check("after the fault the next calculation is normal", result == "318.23", repr(result))

    # The version box: centred on the screen, closed by Esc.
    form.click("Button22")
    box = find("Tavoline32", 5)
    check("version box opens", box is not None)
    if box is not None:
        bx, by, bw, bh = geometry(box)
        centre = (bx + bw // 2, by + bh // 2)
        check("version box centred on the screen", abs(centre[0] - 512) <= 1 and abs(centre[1] - 384) <= 1,
              str(centre))
        text = box_text(build, "Tavoline32")
        check("version box text", text.startswith("Tavoline 32bit version\nVer.3.10\nwritten by Narvo\nOK"),
              repr(text))
        form.key("Escape")
        check("version box closes with Esc", gone("Tavoline32"))

    # Move the window by its caption bar to (300, 50) and close with 終了.
    grab = (60, form.top // 2)
    xdo("mousemove", "--window", window, str(grab[0]), str(grab[1]))
    time.sleep(0.3)
    xdo("mousedown", "1")
    time.sleep(0.3)
    for step in range(1, 11):  # the system's move loop follows the pointer
        left, top = DESIGNED_POSITION
        xdo("mousemove", str(left + grab[0] + (300 - left) * step // 10), str(top + grab[1] + (50 - top) * step // 10))
        time.sleep(0.05)
    time.sleep(0.3)
    xdo("mouseup", "1")
    end = time.time() + 5  # the move loop ends on the button's release
    while geometry(window)[:2] != (300, 50) and time.time() < end:
        time.sleep(0.05)
    x, y, _, _ = geometry(window)
    check("the caption bar drags the window to (300, 50)", (x, y) == (300, 50), f"({x}, {y})")
    form.click("Button10")
    check("終了 ends the program with exit code 0", exit_code(process) == 0)
    saved = read(ini) if os.path.exists(ini) else b""
    check("position saved beside the executable", saved == b"[form]\r\nleft=300\r\ntop=50\r\n", repr(saved))

    process, window = start(folder)
    check("second start shows the window", window is not None)
    if window is not None:
        x, y, _, _ = geometry(window)
        check("position restored at (300, 50)", (x, y) == (300, 50), f"({x}, {y})")
        xdo("key", "alt+F4")
        check("Alt+F4 ends the program with exit code 0", exit_code(process) == 0)
    else:
        process.kill()

    # The read-only attribute: the close reports the file in the fault box.
    subprocess.run([WINE_RUN, "cmd", "/c", "attrib", "+r", "tavoline32.ini"], cwd=folder,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    before = read(ini)
    process, window = start(folder)
    if window is None:
        check("start with a read-only settings file", False)
        process.kill()
        return
    form = Form(window)
    form.click("Button10")
    box = find("Tavoline32", 5)
    check("read-only settings file gives the fault box on close", box is not None)
    if box is not None:
        text = box_text(build, "Tavoline32")
        expected = "Z:" + ini.replace("/", "\\") + " に書き込めません."
        check("fault box names the file", expected in text.splitlines(), repr(text))
        why = box_face_lost(build, "Tavoline32", expected)
        check("and drawn in Japanese glyphs at a later start", why is None, why)
        form.key("Return")
    check("the program still ends after the failed save", exit_code(process) == 0)
    check("the read-only file is unchanged", read(ini) == before)

    # Logging off ends the program at once, without FormClose: no file.
    os.chmod(ini, 0o644)
    os.remove(ini)
    process, window = start(folder)
    check("start before the session end", window is not None)
    subprocess.run([WINE_RUN, "wineboot", "--end-session"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=30)
    check("session end ends the program with exit code 0", exit_code(process) == 0)
    check("session end saves no position", not os.path.exists(ini))

    # A position off every monitor (one unplugged since, or typed by hand)
    # opens where the design puts it, and the close saves that; a window
    # partly off the screen keeps its place.
    for saved, expected in (((30000, 142), DESIGNED_POSITION), ((207, -30000), DESIGNED_POSITION),
                            ((-5, 142), (-5, 142))):
        with open(ini, "wb") as f:
            f.write(b"[form]\r\nleft=%d\r\ntop=%d\r\n" % saved)
        process, window = start(folder)
        check(f"start with the position {saved}", window is not None)
        if window is None:
            process.kill()
            continue
        x, y, _, _ = geometry(window)
        check(f"the position {saved} opens at {expected}", (x, y) == expected, f"({x}, {y})")
        xdo("key", "alt+F4")
        check("Alt+F4 ends the program with exit code 0", exit_code(process) == 0)
        written = read(ini)
        check(f"the close saves {expected}", written == b"[form]\r\nleft=%d\r\ntop=%d\r\n" % expected, repr(written))


def main():
    build = os.path.abspath(sys.argv[1])
    xvfb = start_display(f":{os.getpid() % 400 + 500}")
    folder = tempfile.mkdtemp(prefix="tavoline32-e2e-")
    try:
        # Wine's desktop process, which keeps the clipboard in step with X,
        # stays with the display it started on: a fresh server for this one,
        # in a prefix of the walkthroughs' own, since that server's restart
        # and the session end would end the other tests' programs too.
        os.environ["TAVOLINE_WINE_BUILD"] = "e2e"
        subprocess.run([SETUP, "--restart"], check=True)
        shutil.copy(os.path.join(build, "win32", "tavoline32.exe"), folder)
        walkthrough(build, folder)
    finally:
        subprocess.run(["chmod", "-R", "u+w", folder])
        shutil.rmtree(folder, ignore_errors=True)
        subprocess.run([SETUP, "--stop"])
        xvfb.terminate()
        xvfb.wait()
    print(f"{len(failures)} failed" if failures else "walkthrough passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
