# SPDX-License-Identifier: MIT
"""Every way of closing saves the window's position beside the executable;
the next start opens there. A read-only settings file, or one in a read-only
folder, is reported and the program still ends."""
import os
import shutil
import stat
import tempfile
import unittest

from calculator import DESIGNED_POSITION, LAUNCHER, Calculator
from e2e_case import CalculatorTest, main
from xsession import wait_until


def settings_text(left, top):
    return f"[form]\r\nleft={left}\r\ntop={top}\r\n".encode()


class PositionMemory(CalculatorTest):
    def close_with_close_button(self, calc):
        # openbox's title bar ends with the close button at its right
        s = self.session
        x, y = s.outer_position(calc.window)
        left, right, top, _ = s.frame_extents(calc.window)
        width = s.client_geometry(calc.window)[2]
        s.click_screen(x + left + width + right - 11, y + top // 2)

    def close_with_exit_button(self, calc):
        calc.click("Button10")

    def close_with_alt_f4(self, calc):
        self.session.key("alt+F4")

    def move(self, calc, x, y):
        s = self.session
        s.xdotool("windowmove", str(calc.window), str(x), str(y))
        wait_until(f"the window at ({x}, {y})", lambda: s.outer_position(calc.window) == (x, y))

    def test_every_close_saves_the_position(self):
        ways = (("close button", self.close_with_close_button, (300, 50)),
                ("exit button", self.close_with_exit_button, (0, 600)),
                ("Alt+F4", self.close_with_alt_f4, (811, 7)))
        for name, close, (x, y) in ways:
            with self.subTest(name):
                calc = self.launch()
                self.assertFalse(os.path.exists(calc.ini))
                self.move(calc, x, y)
                close(calc)
                self.assertExitsCleanly(calc)
                self.assertEqual(calc.settings(), settings_text(x, y))
                again = self.launch(calc.folder)
                self.assertEqual(self.session.outer_position(again.window), (x, y))
                self.close_with_alt_f4(again)
                self.assertExitsCleanly(again)

    def test_read_only_settings_file(self):
        calc = self.launch()
        self.close_with_exit_button(calc)
        self.assertExitsCleanly(calc)
        before = settings_text(*DESIGNED_POSITION)
        self.assertEqual(calc.settings(), before)
        os.chmod(calc.ini, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)

        again = self.launch(calc.folder)
        self.move(again, 400, 300)
        self.close_with_exit_button(again)
        s = self.session
        box = again.wait_box()
        self.assertFaultBox(box)
        s.key("Return")
        self.assertExitsCleanly(again)
        self.assertEqual(again.settings(), before)

    def close_in_read_only_folder(self, calc):
        """Starts the program, moves it and closes it: the save is refused
        with the fault box, and the folder's settings file stays as it was."""
        before = settings_text(300, 50)
        names = sorted(os.listdir(calc.folder))
        calc.start()
        self.move(calc, 400, 300)
        self.close_with_exit_button(calc)
        self.assertFaultBox(calc.wait_box())
        self.session.key("Return")
        self.assertExitsCleanly(calc)
        self.assertEqual(calc.settings(), before)
        self.assertEqual(sorted(os.listdir(calc.folder)), names)

    def test_read_only_folder_even_for_root(self):
        calc = Calculator(self.session, self.exe)
        self.addCleanup(calc.stop)
        with open(calc.ini, "wb") as f:
            f.write(settings_text(300, 50))
        open(os.path.join(calc.folder, "output.log"), "wb").close()
        os.chmod(calc.folder, 0o555)
        self.addCleanup(os.chmod, calc.folder, 0o755)
        self.close_in_read_only_folder(calc)

    @unittest.skipIf(os.geteuid() != 0 or LAUNCHER, "needs root to run the program as another user, directly")
    def test_read_only_folder_of_an_ordinary_user(self):
        # The user's own folder, made read-only, with a file it may write:
        # the file is not rewritten in place.
        nobody = 65534
        folder = tempfile.mkdtemp(prefix="tavoline-read-only-")  # where that user can reach it
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        calc = Calculator(self.session, self.exe, folder)
        self.addCleanup(calc.stop)
        calc.run_as = ("setpriv", f"--reuid={nobody}", f"--regid={nobody}", "--clear-groups")
        with open(calc.ini, "wb") as f:
            f.write(settings_text(300, 50))
        open(os.path.join(folder, "output.log"), "wb").close()
        for name in os.listdir(folder):
            os.chown(os.path.join(folder, name), nobody, nobody)
        os.chmod(calc.ini, 0o666)
        os.chown(folder, nobody, nobody)
        os.chmod(folder, 0o555)
        self.addCleanup(os.chmod, folder, 0o755)
        self.close_in_read_only_folder(calc)

    def test_screen_pixels_at_any_scale(self):
        # the window's contents are scaled, its place is not
        calc = self.launch(QT_SCALE_FACTOR="2")
        s = self.session
        self.assertEqual(s.outer_position(calc.window), DESIGNED_POSITION)
        self.move(calc, 301, 51)  # odd: between the points of the logical grid
        self.close_with_alt_f4(calc)  # the layout's coordinates are scaled
        self.assertExitsCleanly(calc)
        self.assertEqual(calc.settings(), settings_text(301, 51))
        for scale in ("2", "1"):
            with self.subTest(scale=scale):
                again = self.launch(calc.folder, QT_SCALE_FACTOR=scale)
                self.assertEqual(s.outer_position(again.window), (301, 51))
                self.close_with_alt_f4(again)
                self.assertExitsCleanly(again)

    @unittest.skipIf(LAUNCHER, "qemu-user answers /proc/self/exe with the path it started, never the renamed one")
    def test_follows_a_program_folder_renamed_while_running(self):
        calc = self.launch()
        moved = calc.folder + "-moved"
        os.rename(calc.folder, moved)
        os.mkdir(calc.folder)  # a new folder at the old name
        self.addCleanup(shutil.rmtree, moved, ignore_errors=True)
        self.move(calc, 333, 44)
        self.close_with_exit_button(calc)
        self.assertEqual(calc.wait_exit(timeout=30.0), 0)  # its output log moved away too
        self.assertFalse(os.path.exists(calc.ini), "written into the new folder at the old name")
        with open(os.path.join(moved, "tavoline32.ini"), "rb") as f:
            self.assertEqual(f.read(), settings_text(333, 44))


class PositionOffTheScreen(CalculatorTest):
    """A position saved for a screen that is gone (or typed by hand) must not
    lose the window: one that would meet no screen opens where the design
    puts it, and that is what the next close saves."""
    screen = (1024, 768)

    def start_with_settings(self, text):
        folder = tempfile.mkdtemp(prefix="calc-", dir=self.session.tmp)
        with open(os.path.join(folder, "tavoline32.ini"), "wb") as f:
            f.write(text)
        return self.launch(folder)

    def test_a_window_off_every_screen_opens_at_the_designed_place(self):
        lost = {"far right": settings_text(30000, 142), "far below": settings_text(207, 30000),
                "far up and left": settings_text(-30000, -30000), "left alone": b"[form]\r\nleft=30000\r\n"}
        for name, text in lost.items():
            with self.subTest(name):
                calc = self.start_with_settings(text)
                self.assertEqual(self.session.outer_position(calc.window), DESIGNED_POSITION)
                self.session.key("alt+F4")
                self.assertExitsCleanly(calc)
                self.assertEqual(calc.settings(), settings_text(*DESIGNED_POSITION))

    def test_a_window_partly_on_the_screen_keeps_its_place(self):
        for x, y in ((-5, 142), (850, 650)):
            with self.subTest(left=x, top=y):
                calc = self.start_with_settings(settings_text(x, y))
                self.assertEqual(self.session.outer_position(calc.window), (x, y))
                self.session.key("alt+F4")
                self.assertExitsCleanly(calc)
                self.assertEqual(calc.settings(), settings_text(x, y))


if __name__ == "__main__":
    main()
