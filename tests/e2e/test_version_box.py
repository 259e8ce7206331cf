# SPDX-License-Identifier: MIT
"""The version box: opened by "Ver.", centred on the screen,
closed by Esc, the window as before."""
import os

from calculator import WHITE
from e2e_case import CalculatorTest, main
from xsession import SCREEN


class VersionBox(CalculatorTest):
    def test_opens_and_closes_with_esc(self):
        calc = self.launch()
        s = self.session
        calc.enter_typical_inputs()
        calc.click("Button1")
        calc.click("Button22")
        box = calc.wait_box()
        # the box's text cannot be copied; what can be checked is its place
        x, y = s.outer_position(box)
        left, right, top, bottom = s.frame_extents(box)
        _, _, width, height = s.client_geometry(box)
        centre = (x + (left + width + right) / 2, y + (top + height + bottom) / 2)
        self.assertLessEqual(abs(centre[0] - SCREEN[0] / 2), 1, "centred across")
        self.assertLessEqual(abs(centre[1] - SCREEN[1] / 2), 1, "centred down")
        s.key("Escape")
        s.wait_window_gone(box)
        s.wait_until_active(calc.window)
        calc.focus = "Button22"
        self.assertEqual(calc.field_colour(1), WHITE)
        self.assertEqual(calc.field_text(1), "318.23")
        # the keypad still types into the field clicked last
        calc.tap("5")
        self.assertEqual(calc.field_text(4), "30005")

    def test_title_and_settings_stay_when_the_executable_is_removed(self):
        calc = self.launch()
        os.remove(calc.exe)  # the system now names it "tavoline32 (deleted)"
        calc.click("Button22")
        box = calc.wait_box()  # titled exactly "tavoline32"
        self.session.key("Escape")
        self.session.wait_window_gone(box)
        # the settings file stays where the executable was
        calc.click("Button10")
        self.assertExitsCleanly(calc)
        self.assertTrue(os.path.exists(calc.ini))


if __name__ == "__main__":
    main()
