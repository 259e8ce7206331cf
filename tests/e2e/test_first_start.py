# SPDX-License-Identifier: MIT
"""First start without a settings file: place, title, size, colours, caret;
the taskbar's text; no command line; no display."""
import os
import random
import subprocess

from calculator import BOX_TITLE, CLIENT_SIZE, DESIGNED_POSITION, SILVER, TITLE
from e2e_case import CalculatorTest, main


class FirstStart(CalculatorTest):
    def test_window_as_designed(self):
        calc = self.launch()
        s = self.session
        self.assertEqual(s.title(calc.window), TITLE)
        self.assertEqual(s.outer_position(calc.window), DESIGNED_POSITION)
        self.assertEqual(s.client_geometry(calc.window)[2:], CLIENT_SIZE)
        shot = s.screenshot()
        for k in range(1, 5):
            self.assertEqual(calc.field_colour(k, shot), SILVER, f"Edit{k}")

    def test_caret_starts_in_first_field(self):
        calc = self.launch()
        self.session.type("12")
        self.assertEqual(calc.field_text(1), "12")
        self.assertEqual(calc.field_text(2), "")

    def test_desktop_sees_class_and_icon(self):
        calc = self.launch()
        # the menu entry's StartupWMClass names this class
        self.assertEqual(self.session.wm_class(calc.window)[-1:], ["tavoline32"])
        icon = self.session.query(["xprop", "-id", str(calc.window), "_NET_WM_ICON"])
        self.assertIn("32 x 32", icon)

    def test_taskbar_entry_shows_the_application_title(self):
        calc = self.launch()
        s = self.session
        self.assertEqual(s.text_property(calc.window, "WM_ICON_NAME"), BOX_TITLE)
        self.assertEqual(s.text_property(calc.window, "_NET_WM_ICON_NAME"), BOX_TITLE)
        self.assertEqual(s.title(calc.window), TITLE)

    def test_reads_no_command_line(self):
        # Qt's own options: mirror the layout, retitle and move the window
        calc = self.launch(args=["-reverse", "-qwindowgeometry", "+600+50", "-qwindowtitle", "Hello"])
        s = self.session
        self.assertEqual(s.title(calc.window), TITLE)
        self.assertEqual(s.outer_position(calc.window), DESIGNED_POSITION)
        calc.click("Button22")  # at its place only when the layout is not mirrored
        box = calc.wait_box()
        s.key("Escape")
        s.wait_window_gone(box)
        calc.click("Button10")
        self.assertExitsCleanly(calc)
        left, top = DESIGNED_POSITION
        self.assertEqual(calc.settings(), f"[form]\r\nleft={left}\r\ntop={top}\r\n".encode())

    def test_without_a_display_ends_with_exit_code_1(self):
        base = {k: v for k, v in self.session.env.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        free = next(n for n in iter(lambda: random.randrange(1000, 2000), None)
                    if not os.path.exists(f"/tmp/.X11-unix/X{n}"))
        for name, env in (("no DISPLAY", base), ("a display without server", {**base, "DISPLAY": f":{free}"})):
            with self.subTest(name):
                done = subprocess.run([self.exe], env=env, cwd=self.session.tmp, capture_output=True,
                                      timeout=30)
                err = done.stderr.decode("utf-8", "replace")
                self.assertEqual(done.returncode, 1, err)
                self.assertEqual(len(err.splitlines()), 1, err)
                self.assertIn("no window can be opened", err)
                self.assertIn("set DISPLAY", err)


if __name__ == "__main__":
    main()
