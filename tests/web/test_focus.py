# SPDX-License-Identifier: MIT
"""The windows' focus rules on the page, at a phone's sizes (by touch) and
the desktop's: the Enter ring selects the text of the field it enters, so
that typing replaces it; while a button has the focus the arrow keys move
it along the tab order (inside a field they move the caret); the fault box
shows the stop icon, Tab stays inside it, and what it says is its
description, as a screen reader reads it; 「終了」 says what it does here."""
import page_test

SIZES = (("360x640", 360, 640, True), ("390x844", 390, 844, True), ("1280x800", 1280, 800, False))

# From the control with the focus, the key, where the focus goes.
ARROWS = (
    ("Button11", "ArrowRight", "Button12"),
    ("Button12", "ArrowDown", "Button13"),
    ("Button13", "ArrowUp", "Button12"),
    ("Button12", "ArrowLeft", "Button11"),
    ("Button11", "ArrowLeft", "Edit3"),      # a field is entered with its text selected
    ("Edit3", "ArrowLeft", "Edit3"),         # inside a field the caret moves
    ("Button22", "ArrowRight", "Edit1"),     # round from the last to the first
    ("Edit1", "ArrowDown", "Edit1"),
    ("Button1", "ArrowUp", "Edit1"),
)

args = page_test.arguments()
check = page_test.Checks("focus rules on the page")

KEYS = {"Enter": 13, "Tab": 9, "ArrowLeft": 37, "ArrowUp": 38, "ArrowRight": 39, "ArrowDown": 40}


def key(page, name, shift=False):
    for kind in ("rawKeyDown", "keyUp"):
        page.send("Input.dispatchKeyEvent", {"type": kind, "key": name, "code": name, "modifiers": 8 if shift else 0,
                                             "windowsVirtualKeyCode": KEYS[name]})


def selection(page):
    return page.evaluate("(() => { const e = document.activeElement;"
                         " return [e.selectionStart, e.selectionEnd, e.value.length]; })()")


def ax_node(page, role):
    """The first node of `role` in the accessibility tree: its name and description."""
    for node in page.send("Accessibility.getFullAXTree")["nodes"]:
        if node.get("role", {}).get("value") == role and not node.get("ignored"):
            return {p: node.get(p, {}).get("value") for p in ("name", "description")}
    return None


def ax_description(page, name):
    for node in page.send("Accessibility.getFullAXTree")["nodes"]:
        if node.get("name", {}).get("value") == name and node.get("role", {}).get("value") == "button":
            return node.get("description", {}).get("value")
    return None


with page_test.cdp.Browser() as browser:
    for where, width, height, touch in SIZES:
        page = page_test.open_page(browser, args.page, width=width, height=height, mobile=touch, touch=touch)
        press = page.tap if touch else page.click
        page.send("Accessibility.enable")
        # The Enter ring: typing after Enter replaces the text it entered.
        for name, text in (("Edit1", "318.23"), ("Edit2", "76"), ("Edit3", "25"), ("Edit4", "3000")):
            press(name)
            page.type_text(text)
        press("Edit4")
        page.type_text("3000")
        key(page, "Enter")
        check.equal(f"{where}: Enter into Edit1", page.focused(), "Edit1")
        check.equal(f"{where}: Edit1's text selected", selection(page), [0, 6, 6])
        key(page, "Enter")
        page.type_text("8")
        check.equal(f"{where}: typing after Enter replaces", page.value("Edit2"), "8")
        press("Button9")
        check.equal(f"{where}: all clear's focus", page.focused(), "Edit1")

        # The arrow keys.
        for start, arrow, expected in ARROWS:
            page.evaluate(f"document.querySelector('[data-name=\"{start}\"]').focus()")
            if start.startswith("Edit"):
                page.type_text("12")
            key(page, arrow)
            check.equal(f"{where}: {arrow} from {start}", page.focused(), expected)
        page.evaluate("document.querySelector('[data-name=\"Edit3\"]').value = '25'; "
                      "document.querySelector('[data-name=\"Button11\"]').focus()")
        key(page, "ArrowLeft")
        check.equal(f"{where}: a field entered by an arrow selects its text", selection(page), [0, 2, 2])

        # The fault box: a thickness of 0 for the length.
        press("Button9")
        for name, text in (("Edit1", "318.23"), ("Edit2", "76"), ("Edit3", "0")):
            press(name)
            page.type_text(text)
        press("Button4")
        check.true(f"{where}: fault box open", page.evaluate("box.open"))
        icon = page.evaluate("(() => { const r = document.getElementById('box-stop').getBoundingClientRect();"
                             " return r.width > 0 && r.height > 0; })()")
        check.true(f"{where}: the fault box shows the stop icon", icon)
        dialog = ax_node(page, "dialog")
        check.equal(f"{where}: the fault box as a screen reader reads it", dialog,
                    {"name": "tavoline32", "description": "0 による浮動小数点数除算."})
        for shift in (False, False, True, True, True):
            key(page, "Tab", shift)
            check.equal(f"{where}: Tab stays in the box", page.evaluate("document.activeElement.id"), "box-ok")
        page.evaluate("document.getElementById('box-ok').click()")
        press("Button22")
        check.true(f"{where}: no stop icon in the version box",
                   page.evaluate("getComputedStyle(document.getElementById('box-stop')).display") == "none")
        # (a screen reader reads the box's three lines as one text)
        check.equal(f"{where}: the version box's description", ax_node(page, "dialog")["description"],
                    "Tavoline 32bit version Ver.3.10 written by Narvo")
        page.evaluate("document.getElementById('box-ok').click()")
        check.equal(f"{where}: 終了 says what it does on the page", ax_description(page, "終了"),
                    "四つの欄をすべて空にします。ページは開いたままです")
check.end()
