# SPDX-License-Identifier: MIT
"""Test base: one private X display per test file, one private copy of the
calculator per test. Run as: python3 test_x.py PATH_TO_TAVOLINE32 [unittest args]."""
import sys
import unittest

from calculator import Calculator
from xsession import OPENBOX, SCREEN, XSession


class CalculatorTest(unittest.TestCase):
    exe = None
    window_manager = OPENBOX
    screen = SCREEN  # the display's size in pixels

    @classmethod
    def setUpClass(cls):
        cls.session = XSession(cls.window_manager, cls.screen)
        cls.addClassCleanup(cls.session.stop)
        cls.session.start()

    def launch(self, folder=None, args=(), **env):
        calc = Calculator(self.session, self.exe, folder)
        self.addCleanup(calc.stop)
        return calc.start(args, **env)

    def assertFaultBox(self, box):
        """The fault box carries the stop icon, a red disc; a user can tell it
        by that from the version box, which has no icon. (Its text cannot be
        copied: the toolkit's message box copies with Ctrl+C only on Windows.)"""
        def red(rgb):
            return rgb[0] > 150 and rgb[1] < 90 and rgb[2] < 90
        reds = self.session.count_pixels(self.session.screenshot(), box, red)
        self.assertGreater(reds, 100, "red pixels of the stop icon")

    def assertExitsCleanly(self, calc):
        code = calc.wait_exit(timeout=30.0)
        self.assertEqual(code, 0, "exit code; program output:\n" + calc.output())


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: %s PATH_TO_TAVOLINE32 [unittest options]" % sys.argv[0])
    CalculatorTest.exe = sys.argv.pop(1)
    unittest.main(verbosity=2)
