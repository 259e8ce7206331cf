# SPDX-License-Identifier: MIT
"""The window of a build whose program runs through a launcher (the
aarch64 build under qemu-user, TAVOLINE_PROGRAM_LAUNCHER): it starts with
its title at its place and size, a typical calculation from the keyboard
alone shows 318.23 on white, and closing keeps the position beside the
executable, where the next start opens.
Run as: python3 test_walkthrough.py PATH_TO_TAVOLINE32"""
from calculator import CLIENT_SIZE, DESIGNED_POSITION, SILVER, TITLE, WHITE
from e2e_case import CalculatorTest, main
from xsession import wait_until


class Walkthrough(CalculatorTest):
    def test_start_calculate_from_the_keyboard_close(self):
        calc = self.launch()
        s = self.session
        self.assertEqual(s.title(calc.window), TITLE)
        self.assertEqual(s.outer_position(calc.window), DESIGNED_POSITION)
        self.assertEqual(s.client_geometry(calc.window)[2:], CLIENT_SIZE)

        calc.enter_typical_inputs_by_keyboard()
        calc.press_by_keyboard("Button1")
        self.assertEqual(calc.field_text(1), "318.23")
        shot = s.screenshot()
        self.assertEqual([calc.field_colour(k, shot) for k in range(1, 5)], [WHITE, SILVER, SILVER, SILVER])
        for k, text in ((2, "76"), (3, "25"), (4, "3000")):
            self.assertEqual(calc.field_text(k), text)

        x, y = 300, 50
        s.xdotool("windowmove", str(calc.window), str(x), str(y))
        wait_until(f"the window at ({x}, {y})", lambda: s.outer_position(calc.window) == (x, y))
        s.key("alt+F4")
        self.assertExitsCleanly(calc)
        self.assertEqual(calc.settings(), f"[form]\r\nleft={x}\r\ntop={y}\r\n".encode())
        again = self.launch(calc.folder)
        self.assertEqual(s.outer_position(again.window), (x, y))


if __name__ == "__main__":
    main()
