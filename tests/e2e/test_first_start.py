# SPDX-License-Identifier: MIT
"""First start without a settings file: place, title, size, colours, caret."""
from calculator import CLIENT_SIZE, DESIGNED_POSITION, SILVER, TITLE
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


if __name__ == "__main__":
    main()
