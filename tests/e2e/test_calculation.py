# SPDX-License-Identifier: MIT
"""Calculations through the keypad, the keyboard and the compute buttons,
and the fault box of an arithmetic fault."""
from calculator import SILVER, WHITE
from e2e_case import CalculatorTest, main


class Calculation(CalculatorTest):
    def test_typical_calculation(self):
        calc = self.launch()
        calc.enter_typical_inputs()
        calc.click("Button1")
        self.assertEqual(calc.field_text(1), "318.23")
        shot = self.session.screenshot()
        self.assertEqual([calc.field_colour(k, shot) for k in range(1, 5)], [WHITE, SILVER, SILVER, SILVER])
        for k, text in ((2, "76"), (3, "25"), (4, "3000")):
            self.assertEqual(calc.field_text(k), text)

    def test_division_by_zero_then_normal_calculation(self):
        calc = self.launch()
        s = self.session
        calc.enter_zero_thickness_inputs()
        calc.click("Button4")
        box = calc.wait_box()
        self.assertFaultBox(box)
        s.key("Return")
        s.wait_window_gone(box)
        s.wait_until_active(calc.window)
        calc.focus = "Button4"
        calc.click("Edit3")
        s.type("25")
        calc.click("Edit4")
        calc.tap("3000")
        calc.click("Button1")
        self.assertEqual(calc.field_text(1), "318.23")


if __name__ == "__main__":
    main()
