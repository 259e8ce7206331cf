# SPDX-License-Identifier: MIT
"""Headless Debian chromium driven over the DevTools protocol through its
pipe (--remote-debugging-pipe: NUL-terminated JSON on descriptors 3 and 4),
so the tests need nothing beyond python3 and the browser."""
import base64
import fcntl
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import time
import zlib


def chromium_path():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise SystemExit("no chromium found (scripts/install-deps web installs it)")


class ProtocolError(RuntimeError):
    pass


class Browser:
    def __init__(self, extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="tavoline-chromium-")
        to_browser_r, to_browser_w = os.pipe()
        from_browser_r, from_browser_w = os.pipe()
        # Out of the way of 3 and 4, which the child's copies take.
        child_r = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 100)
        child_w = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 100)
        for fd in (to_browser_r, from_browser_w):
            os.close(fd)

        def descriptors():
            os.dup2(child_r, 3)
            os.dup2(child_w, 4)

        args = [chromium_path(), "--headless=new", "--remote-debugging-pipe", "--no-first-run",
                "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-default-apps", "--disable-extensions", "--mute-audio",
                "--hide-scrollbars", "--font-render-hinting=none", f"--user-data-dir={self.profile}",
                "--lang=ja", *extra_args]
        if os.geteuid() == 0:  # CI runs as root, where the sandbox cannot start
            args.append("--no-sandbox")
        self.log = open(os.path.join(self.profile, "chromium.log"), "wb")
        self.proc = subprocess.Popen(args, pass_fds=(3, 4, child_r, child_w),
                                     preexec_fn=descriptors, stdin=subprocess.DEVNULL,
                                     stdout=self.log, stderr=self.log)
        os.close(child_r)
        os.close(child_w)
        self.out = os.fdopen(to_browser_w, "wb", buffering=0)
        self.inp = os.fdopen(from_browser_r, "rb", buffering=0)
        self.next_id = 0
        self.lock = threading.Lock()
        self.waiting = {}
        self.events = queue.Queue()
        self.handlers = {}  # method -> function(params, sessionId), run by the reader
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        buffer = b""
        while True:
            chunk = self.inp.read(1 << 20)
            if not chunk:
                break
            buffer += chunk
            while b"\0" in buffer:
                message, buffer = buffer.split(b"\0", 1)
                data = json.loads(message)
                if "id" in data:
                    with self.lock:
                        slot = self.waiting.pop(data["id"], None)
                    if slot is not None:
                        slot.put(data)
                elif data.get("method") in self.handlers:
                    self.handlers[data["method"]](data.get("params", {}), data.get("sessionId"))
                else:
                    self.events.put(data)
        for slot in list(self.waiting.values()):
            slot.put({"error": {"message": "the browser ended"}})

    def _write(self, method, params, session, slot):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
            if slot is not None:
                self.waiting[ident] = slot
            message = {"id": ident, "method": method, "params": params or {}}
            if session:
                message["sessionId"] = session
            self.out.write(json.dumps(message).encode() + b"\0")

    def post(self, method, params=None, session=None):
        """A command whose answer nobody waits for (from an event handler)."""
        self._write(method, params, session, None)

    def send(self, method, params=None, session=None, timeout=60):
        slot = queue.Queue()
        self._write(method, params, session, slot)
        try:
            data = slot.get(timeout=timeout)
        except queue.Empty:
            raise ProtocolError(f"{method}: no answer in {timeout} s")
        if "error" in data:
            raise ProtocolError(f"{method}: {data['error'].get('message')}")
        return data.get("result", {})

    def wait_event(self, method, session=None, timeout=30, predicate=lambda params: True):
        end = time.monotonic() + timeout
        kept = []
        try:
            while True:
                left = end - time.monotonic()
                if left <= 0:
                    raise ProtocolError(f"no {method} in {timeout} s")
                try:
                    event = self.events.get(timeout=left)
                except queue.Empty:
                    continue
                if event.get("method") == method and (session is None or event.get("sessionId") == session) \
                        and predicate(event.get("params", {})):
                    return event.get("params", {})
                kept.append(event)
        finally:
            for event in kept:
                self.events.put(event)

    def drain_events(self):
        while True:
            try:
                yield self.events.get_nowait()
            except queue.Empty:
                return

    def new_page(self, width=1280, height=800, mobile=False, touch=False, scale=1):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, session)
        page.send("Page.enable")
        page.send("Runtime.enable")
        page.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        if touch:
            page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        return page

    def close(self):
        try:
            self.send("Browser.close", timeout=10)
        except ProtocolError:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    def __init__(self, browser, session):
        self.browser = browser
        self.session = session

    def send(self, method, params=None, timeout=60):
        return self.browser.send(method, params, self.session, timeout)

    def navigate(self, url, ready="document.documentElement.dataset.ready === 'true'", timeout=30):
        self.send("Page.navigate", {"url": url})
        if ready:
            self.wait_for(ready, timeout)

    def evaluate(self, expression, timeout=60):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise ProtocolError(f"{expression[:80]}: {details.get('exception', {}).get('description') or details}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30):
        end = time.monotonic() + timeout
        last = None
        while time.monotonic() < end:
            try:
                if self.evaluate(f"Boolean({expression})"):
                    return
            except ProtocolError as e:  # a page between two documents
                last = e
            time.sleep(0.05)
        raise ProtocolError(f"not true after {timeout} s: {expression} ({last})")

    def centre(self, name):
        """The centre of control `name` in the viewport's CSS pixels."""
        r = self.evaluate(f"(() => {{ const r = document.querySelector('[data-name=\"{name}\"]')"
                          ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        return r[0], r[1]

    def click(self, name):
        x, y = self.centre(name)
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def tap(self, name):
        x, y = self.centre(name)
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def type_text(self, text):
        self.send("Input.insertText", {"text": text})

    def press_enter(self):
        for kind in ("rawKeyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", {"type": kind, "key": "Enter", "code": "Enter",
                                                 "windowsVirtualKeyCode": 13, "nativeVirtualKeyCode": 13})

    def value(self, name):
        return self.evaluate(f"document.querySelector('[data-name=\"{name}\"]').value")

    def focused(self):
        return self.evaluate("document.activeElement && document.activeElement.dataset.name || null")

    def screenshot(self, path):
        """The viewport as a PNG file at `path`."""
        with open(path, "wb") as f:
            f.write(base64.b64decode(self.send("Page.captureScreenshot", {"format": "png"})["data"]))

    def colour_at(self, x, y):
        """The painted colour of the viewport's CSS pixel (x, y)."""
        clip = {"x": x, "y": y, "width": 1, "height": 1, "scale": 1}
        data = base64.b64decode(self.send("Page.captureScreenshot", {"format": "png", "clip": clip})["data"])
        return decode_png(data)[2](0, 0)


def decode_png(data, alpha=False):
    """(width, height, pixel(x, y) -> (r, g, b)) of an 8-bit RGB or RGBA PNG;
    with `alpha`, (r, g, b, a)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, width, height, colour = 8, b"", 0, 0, 0
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            assert body[8] == 8 and body[12] == 0, "8-bit, not interlaced"
            colour = body[9]
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = {2: 3, 6: 4}[colour]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(bytes(line))
        previous = line

    def pixel(x, y):
        row = rows[y]
        if alpha:
            return tuple(row[x * channels:x * channels + 3]) + ((row[x * channels + 3],) if channels == 4 else (255,))
        return tuple(row[x * channels:x * channels + 3])
    return width, height, pixel
