# SPDX-License-Identifier: MIT
"""The end of the desktop session under a real session manager (xsm):
Shutdown -> Immediately ends the program at once, without the close
operation, so no position is saved and no fault box holds the logoff up."""
import os
import shutil
import stat
import subprocess
import time

from calculator import TITLE_RE
from e2e_case import CalculatorTest, main
from xsession import wait_until


class SessionEnd(CalculatorTest):
    def start_session(self, folder):
        """xsm starts the calculator as its session's one client."""
        s = self.session
        exe = os.path.join(folder, "tavoline32")
        with open(os.path.join(s.tmp, ".xsmstartup"), "w") as f:  # HOME is the session's folder
            f.write(exe + "\n")
        log = open(os.path.join(s.tmp, "xsm.log"), "wb")
        self.addCleanup(log.close)
        manager = s.spawn(["xsm"], cwd=s.tmp, stdout=log, stderr=subprocess.STDOUT)
        self.addCleanup(s.end, manager)
        window = s.wait_window(TITLE_RE, timeout=20.0)
        pid = int(s.query(["xdotool", "getwindowpid", str(window)]))
        return manager, pid

    def shut_down_immediately(self):
        """Shutdown is the bottom right of xsm's four buttons; its menu opens
        under it with "With Checkpoint" and "Immediately"."""
        s = self.session
        x, y, width, height = s.client_geometry(s.wait_window(r"^xsm: ", timeout=20.0))
        s.xdotool("mousemove", str(x + width * 3 // 4), str(y + height * 3 // 4), "mousedown", "1")
        time.sleep(0.5)
        s.xdotool("mousemove", str(x + width * 3 // 4), str(y + height + height // 2), "sleep", "0.3",
                  "mouseup", "1")

    def test_ends_without_saving_the_position(self):
        folder = os.path.join(self.session.tmp, "program")
        os.mkdir(folder)
        shutil.copy2(self.exe, os.path.join(folder, "tavoline32"))
        ini = os.path.join(folder, "tavoline32.ini")
        with open(ini, "wb") as f:
            f.write(b"[form]\r\nleft=10\r\ntop=20\r\n")
        os.chmod(ini, stat.S_IRUSR)  # a save would fail and show the fault box
        manager, pid = self.start_session(folder)
        self.shut_down_immediately()
        wait_until("the calculator to end", lambda: not os.path.exists(f"/proc/{pid}"), timeout=10.0)
        wait_until("the session manager to end", lambda: manager.poll() is not None, timeout=10.0)
        with open(ini, "rb") as f:
            self.assertEqual(f.read(), b"[form]\r\nleft=10\r\ntop=20\r\n")


if __name__ == "__main__":
    main()
