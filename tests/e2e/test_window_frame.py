# SPDX-License-Identifier: MIT
"""The frames that window managers draw: the calculator can be maximised
and restored but never resized; the boxes offer close only, carry no icon
of the program's and show their caption in full. Run under openbox and
under metacity, which honours the Motif hints that openbox ignores."""
import time

from calculator import BOX_TITLE, CLIENT_SIZE, DESIGNED_POSITION, SILVER, TITLE
from e2e_case import CalculatorTest, main
from xsession import METACITY, wait_until

MAXIMISE = {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
MINIMISE = "_NET_WM_ACTION_MINIMIZE"


class OpenboxFrames(CalculatorTest):
    honours_motif_hints = False  # openbox draws minimise on any window

    def outer_rect(self, window):
        s = self.session
        x, y = s.outer_position(window)
        left, right, top, bottom = s.frame_extents(window)
        _, _, width, height = s.client_geometry(window)
        return x, y, left + width + right, top + height + bottom

    def work_area(self):
        out = self.session.query(["xprop", "-root", "_NET_WORKAREA"])
        return tuple(int(v) for v in out.split("=", 1)[1].split(",")[:4])

    def client_size(self, calc):
        return self.session.client_geometry(calc.window)[2:]

    def test_maximise_restore_and_no_resize(self):
        calc = self.launch()
        s = self.session
        self.assertLessEqual(MAXIMISE | {MINIMISE}, set(s.atoms(calc.window, "_NET_WM_ALLOWED_ACTIONS")))

        # neither a drag of the frame's corner nor a resize request changes the size
        x, y, width, height = self.outer_rect(calc.window)
        s.drag(x + width - 2, y + height - 2, x + width + 150, y + height + 120)
        s.xdotool("windowsize", str(calc.window), "600", "500")
        time.sleep(0.5)
        self.assertEqual(self.client_size(calc), CLIENT_SIZE)

        # a double click on the caption bar maximises to the work area
        top = s.frame_extents(calc.window)[2]
        s.xdotool("mousemove", str(x + width // 2), str(y + top // 2), "click", "--repeat", "2",
                  "--delay", "80", "1")
        wait_until("the window maximised", lambda: self.client_size(calc)[0] > CLIENT_SIZE[0])
        wait_until("the frame to fill the work area", lambda: self.outer_rect(calc.window) == self.work_area())
        shot = s.screenshot()
        for k in range(1, 5):
            self.assertEqual(calc.field_colour(k, shot), SILVER, f"Edit{k} at its place")
        ox, oy, cw, ch = s.client_geometry(calc.window)
        beyond = [s.pixel(shot, px, py) for px in range(ox + CLIENT_SIZE[0] + 2, ox + cw, 41)
                  for py in range(oy, oy + ch, 37)]
        beyond += [s.pixel(shot, px, py) for px in range(ox, ox + cw, 41)
                   for py in range(oy + CLIENT_SIZE[1] + 2, oy + ch, 37)]
        self.assertEqual(set(beyond), {SILVER}, "window background beyond the designed area")

        s.maximise(calc.window, False)
        wait_until("the designed size again", lambda: self.client_size(calc) == CLIENT_SIZE)
        wait_until("the designed place again", lambda: s.outer_position(calc.window) == DESIGNED_POSITION)

        # closing while maximised saves the maximised window's corner
        s.maximise(calc.window)
        wait_until("the window maximised", lambda: self.outer_rect(calc.window) == self.work_area())
        corner = s.outer_position(calc.window)
        s.key("alt+F4")
        self.assertExitsCleanly(calc)
        left, top = corner
        self.assertEqual(calc.settings(), f"[form]\r\nleft={left}\r\ntop={top}\r\n".encode())

    # --- the boxes ---------------------------------------------------------

    def caption_mask(self, shot, window):
        """Rows of the caption bar: which pixels stand out from their row's
        most common colour (the caption's letters and the buttons)."""
        s = self.session
        x, y, width, _ = self.outer_rect(window)
        top = s.frame_extents(window)[2]
        rows = []
        for py in range(y + 2, y + top - 2):
            row = [s.pixel(shot, px, py) for px in range(x, x + width)]
            common = max(set(row), key=row.count)
            rows.append([sum(abs(a - b) for a, b in zip(rgb, common)) > 150 for rgb in row])
        return rows

    @staticmethod
    def word_near_centre(mask):
        """The columns of the run of marked columns (gaps of at most 3)
        nearest the middle of the bar: the caption of a wide window."""
        marked = [any(row[i] for row in mask) for i in range(len(mask[0]))]
        runs, start, gap = [], None, 0
        for i, m in enumerate(marked + [False] * 4):
            if m:
                start = i if start is None else start
                gap = 0
            elif start is not None:
                gap += 1
                if gap > 3:
                    runs.append((start, i - gap + 1))
                    start, gap = None, 0
        middle = len(marked) / 2
        return min(runs, key=lambda r: 0 if r[0] <= middle < r[1] else min(abs(r[0] - middle), abs(r[1] - middle)))

    @staticmethod
    def contains(mask, word):
        height, width = len(word), len(word[0])
        for dy in range(len(mask) - height + 1):
            for dx in range(len(mask[0]) - width + 1):
                if all(mask[dy + r][dx:dx + width] == word[r] for r in range(height)):
                    return True
        return False

    def reference_caption(self, calc, title):
        """The caption drawn in full: the active calculator window, renamed
        for a moment, shows it with room to spare."""
        s = self.session
        s.wait_until_active(calc.window)
        s.xdotool("set_window", "--name", title, str(calc.window))
        time.sleep(0.5)  # the window manager redraws the caption bar
        mask = self.caption_mask(s.screenshot(), calc.window)
        s.xdotool("set_window", "--name", TITLE, str(calc.window))
        start, end = self.word_near_centre(mask)
        rows = [row[start:end] for row in mask]
        return [row for row in rows if any(row)]

    def look_at(self, box):
        """What the window manager shows of a box: its caption bar, the
        actions it offers and the icon it draws."""
        s = self.session
        return {"caption": self.caption_mask(s.screenshot(), box),
                "actions": set(s.atoms(box, "_NET_WM_ALLOWED_ACTIONS")),
                "icon": s.query(["xprop", "-id", str(box), "_NET_WM_ICON"])}

    def test_boxes_offer_close_only_and_show_the_caption_in_full(self):
        calc = self.launch()
        s = self.session
        calc.click("Button22")
        version = calc.wait_box()
        boxes = {"version box": self.look_at(version)}
        s.key("Escape")
        s.wait_window_gone(version)

        calc.enter_zero_thickness_inputs()
        calc.click("Button4")  # divides by zero
        fault = calc.wait_box()
        self.assertFaultBox(fault)
        boxes["fault box"] = self.look_at(fault)
        s.key("Return")
        s.wait_window_gone(fault)

        word = self.reference_caption(calc, BOX_TITLE)
        self.assertGreater(len(word[0]), 30, "the reference caption's width")
        for name, seen in boxes.items():
            with self.subTest(name):
                self.assertTrue(self.contains(seen["caption"], word), "caption cut short")
                self.assertIn("_NET_WM_ACTION_CLOSE", seen["actions"])
                self.assertFalse(MAXIMISE & seen["actions"], "maximise offered")
                if self.honours_motif_hints:
                    self.assertNotIn(MINIMISE, seen["actions"])
                self.assertNotIn("32 x 32", seen["icon"], "the program's emblem on a box")


class MetacityFrames(OpenboxFrames):
    window_manager = METACITY
    honours_motif_hints = True


if __name__ == "__main__":
    main()
