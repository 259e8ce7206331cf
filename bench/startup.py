#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up of the window program beside xcalc, under Xvfb at 96 dpi with
openbox: the time from process start to the window being mapped, and the
peak resident memory (GNU time's %M).

usage: startup.py PATH_TO_TAVOLINE32 [RUNS]      (default 11 runs each)

The map is seen as an X event: a small X client of its own listens to the
root window's substructure and stamps the MapNotify of the window manager's
frame around the new client with time.monotonic() the moment it arrives, so
the resolution is that of select() plus the event's trip, well under 1 ms.
Runs alternate between the two programs, after one warm-up run of each.
"""
import os
import select
import shutil
import socket
import statistics
import struct
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XSession  # noqa: E402

_MAP_NOTIFY, _REPARENT_NOTIFY = 19, 21
_SUBSTRUCTURE_NOTIFY = 1 << 19


class RootWatcher:
    """The least X client that reports windows mapped on the root window."""

    def __init__(self, display):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(f"/tmp/.X11-unix/X{display.lstrip(':')}")
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))  # little-endian, no auth
        head = self._read(8)
        if head[0] != 1:
            raise RuntimeError("X server refused the connection")
        body = self._read(4 * struct.unpack_from("<H", head, 6)[0])
        vendor_len, = struct.unpack_from("<H", body, 16)
        formats = body[21]
        screens_at = 32 + (vendor_len + 3) // 4 * 4 + 8 * formats
        self.root, = struct.unpack_from("<I", body, screens_at)
        # ChangeWindowAttributes(root, event-mask = SubstructureNotify)
        self.sock.sendall(struct.pack("<BxHIII", 2, 4, self.root, 1 << 11, _SUBSTRUCTURE_NOTIFY))
        self.frames = {}  # frame window: the client reparented into it

    def _read(self, n):
        data = b""
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise RuntimeError("X server closed the connection")
            data += chunk
        return data

    def drain(self):
        while select.select([self.sock], [], [], 0)[0]:
            self._read(32)

    def wait_client_mapped(self, timeout):
        """(monotonic time, client window) of the map of a reparented client's frame."""
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.sock], [], [], left)[0]:
                raise TimeoutError("no window mapped")
            event = self._read(32)
            stamp = time.monotonic()
            code = event[0] & 0x7F
            if code == 0:
                raise RuntimeError(f"X error {event[1]}")
            if code == _REPARENT_NOTIFY:
                client, frame = struct.unpack_from("<II", event, 8)
                self.frames[frame] = client
            elif code == _MAP_NOTIFY:
                window, = struct.unpack_from("<I", event, 8)
                if window in self.frames:
                    return stamp, self.frames[window]


def run_once(session, watcher, argv, folder):
    """(seconds to map, peak KB) of one start, ended with Alt+F4."""
    rss_file = os.path.join(folder, "rss")
    watcher.drain()
    start = time.monotonic()
    proc = session.spawn(["/usr/bin/time", "-o", rss_file, "-f", "%M", *argv], cwd=folder)
    try:
        mapped, client = watcher.wait_client_mapped(timeout=30.0)
        # close it as a user would, once it has the focus
        session.wait_until_active(client, timeout=10.0)
        session.key("alt+F4")
        proc.wait(timeout=15.0)
    finally:
        session.end(proc)
    with open(rss_file) as f:
        peak_kb = int(f.read().split()[-1])
    return mapped - start, peak_kb


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 11
    xcalc = shutil.which("xcalc")
    if not xcalc or not os.path.exists("/usr/bin/time"):
        sys.exit("needs xcalc (x11-apps) and GNU time (time): scripts/install-deps test")
    session = XSession()
    try:
        session.start()
        watcher = RootWatcher(session.display)
        folder = tempfile.mkdtemp(dir=session.tmp)
        exe = os.path.join(folder, "tavoline32")
        shutil.copy2(sys.argv[1], exe)
        ini = os.path.join(folder, "tavoline32.ini")
        programs = {"tavoline32": [exe], "xcalc": [xcalc]}
        results = {name: [] for name in programs}
        for i in range(runs + 1):  # the first round warms the caches
            for name, argv in programs.items():
                if os.path.exists(ini):
                    os.remove(ini)  # every run is a first start at the designed place
                sample = run_once(session, watcher, argv, folder)
                if i:
                    results[name].append(sample)
    finally:
        session.stop()

    print(f"{runs} runs each, Xvfb 1280x1024x24 at 96 dpi with openbox; map time from process start")
    print(f"{'program':<12}{'map median':>12}{'min':>9}{'max':>9}{'peak RSS median':>18}")
    medians = {}
    for name, samples in results.items():
        times = [t * 1000 for t, _ in samples]
        rss = [kb / 1024 for _, kb in samples]
        medians[name] = (statistics.median(times), statistics.median(rss))
        print(f"{name:<12}{medians[name][0]:>9.1f} ms{min(times):>6.1f} ms{max(times):>6.1f} ms"
              f"{medians[name][1]:>15.1f} MB")
    (t_tav, m_tav), (t_xc, m_xc) = medians["tavoline32"], medians["xcalc"]
    print(f"ratio tavoline32/xcalc: map time {t_tav / t_xc:.2f}, peak memory {m_tav / m_xc:.2f}")
    print(f"goals: map time <= xcalc's: {'met' if t_tav <= t_xc else 'NOT met'}; "
          f"peak memory <= 35 MB: {'met' if m_tav <= 35 else 'NOT met'}")


if __name__ == "__main__":
    main()
