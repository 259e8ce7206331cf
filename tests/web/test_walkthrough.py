# SPDX-License-Identifier: MIT
"""The seed behaviour in the page, as the windows' walkthroughs have it:
the typical calculation 318.23 by keypad and keyboard, the white result
(seen in a screenshot), the Enter ring, 「数値不正」, the fault box, the
version box, all clear and 「終了」."""
import os
import page_test

args = page_test.arguments("screenshots")
check = page_test.Checks("page walkthrough")
os.makedirs(args.screenshots, exist_ok=True)
with page_test.cdp.Browser() as browser:
    page = page_test.open_page(browser, args.page)
    check.equal("focus at start", page.focused(), "Edit1")

    # Core 76 by the keypad, film 25 by the keypad, length 3000 by the keyboard.
    page.click("Edit2")
    page.click("Button11")
    page.click("Button16")
    check.equal("keypad into Edit2", page.value("Edit2"), "76")
    page.click("Edit3")
    page.click("Button18")
    page.click("Button15")
    check.equal("keypad into Edit3", page.value("Edit3"), "25")
    page.click("Edit4")
    page.type_text("3000")
    check.equal("keyboard into Edit4", page.value("Edit4"), "3000")
    page.click("Button1")
    check.equal("roll diameter", page.value("Edit1"), "318.23")
    page.screenshot(os.path.join(args.screenshots, "walkthrough-result.png"))
    scale = page.evaluate("Number(form.dataset.scale)")
    for name, colour in (("Edit1", page_test.WHITE), ("Edit2", page_test.SILVER), ("Edit3", page_test.SILVER),
                         ("Edit4", page_test.SILVER)):
        x, y = page.centre(name)
        # A point of the field's background, left of its text.
        left = page.evaluate(f"document.querySelector('[data-name=\"{name}\"]').getBoundingClientRect().left")
        check.equal(f"{name} painted", page.colour_at(int(left + 4 * scale), int(y + 8 * scale)), colour)

    # A click empties the field and makes it the keypad's target.
    page.click("Edit3")
    check.equal("click empties", page.value("Edit3"), "")
    check.equal("colours back to silver", page.evaluate("document.querySelector('[data-name=Edit1]').className"), "field clSilver")
    page.click("Button21")
    check.equal("・ types a full stop", page.value("Edit3"), ".")

    # Enter goes round 1-2-3-4-1 and leaves the texts as they are.
    page.evaluate("document.querySelector('[data-name=Edit1]').focus()")
    ring = []
    for _ in range(4):
        page.press_enter()
        ring.append(page.focused())
    check.equal("Enter ring", ring, ["Edit2", "Edit3", "Edit4", "Edit1"])
    check.equal("Enter changes no text", [page.value(f"Edit{k}") for k in (1, 2, 3, 4)], ["318.23", "76", ".", "3000"])

    # Inputs that are no number.
    page.click("Edit3")
    page.type_text("abc")
    page.click("Button1")
    check.equal("no number", page.value("Edit1"), "数値不正")

    # A fault: the box, nothing changed, every field silver.
    page.click("Button9")
    check.equal("all clear", [page.value(f"Edit{k}") for k in (1, 2, 3, 4)], ["", "", "", ""])
    check.equal("all clear focus", page.focused(), "Edit1")
    for name, text in (("Edit1", "318.23"), ("Edit2", "76"), ("Edit3", "0"), ("Edit4", "123")):
        page.click(name)
        page.type_text(text)
    page.click("Button4")
    check.true("fault box open", page.evaluate("box.open"))
    check.equal("fault box text", page.evaluate("document.getElementById('box-text').textContent"),
                "0 による浮動小数点数除算.")
    page.screenshot(os.path.join(args.screenshots, "walkthrough-fault.png"))
    check.equal("fault leaves the target", page.value("Edit4"), "123")
    check.equal("fault: all silver", page.evaluate(
        "[...document.querySelectorAll('input.field')].map((e) => e.classList.contains('clSilver'))"), [True] * 4)
    x, y = page.evaluate("(() => { const r = document.getElementById('box-ok').getBoundingClientRect();"
                         " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
    for kind in ("mousePressed", "mouseReleased"):
        page.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
    check.true("OK closes the fault box", not page.evaluate("box.open"))

    # The version box.
    page.click("Button22")
    check.equal("version box", page.evaluate("box.open && document.getElementById('box-text').textContent"),
                "Tavoline 32bit version\nVer.3.10\nwritten by Narvo")
    page.screenshot(os.path.join(args.screenshots, "walkthrough-version.png"))
    page.evaluate("document.getElementById('box-ok').click()")
    check.true("version box closed", not page.evaluate("box.open"))

    # 「終了」 has no window to close: it clears the form, the page stays.
    page.click("Button10")
    check.equal("終了 clears", [page.value(f"Edit{k}") for k in (1, 2, 3, 4)], ["", "", "", ""])
    check.equal("終了 keeps the page", page.evaluate("document.documentElement.dataset.ready"), "true")
    page.click("Button1")
    check.equal("compute after 終了", page.value("Edit1"), "数値不正")
check.end()
