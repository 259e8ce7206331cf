# SPDX-License-Identifier: MIT
"""A phone: 390×844 CSS pixels, touch only. The form fills the width at its
designed proportions, and the typical calculation is made by taps alone,
with no keyboard of the phone's own (the fields ask for none)."""
import os
import page_test

args = page_test.arguments("screenshots")
check = page_test.Checks("phone viewport")
os.makedirs(args.screenshots, exist_ok=True)
with page_test.cdp.Browser() as browser:
    page = page_test.open_page(browser, args.page, width=390, height=844, mobile=True, touch=True, scale=3)
    box = page.evaluate("(() => { const r = form.getBoundingClientRect(); return [r.left, r.width, r.height]; })()")
    check.equal("form at the left edge", box[0], 0)
    check.true(f"form fills the width ({box[1]} of 390)", abs(box[1] - 390) < 0.5)
    check.true(f"form keeps its proportions ({box[1]}x{box[2]})", abs(box[2] / box[1] - 213 / 312) < 0.002)
    check.equal("no page scrolling sideways", page.evaluate("document.documentElement.scrollWidth"), 390)
    # The taps (touchstart/touchend only: the browser makes the clicks).
    page.evaluate("window.touches = 0; document.addEventListener('touchend', () => touches++, true)")
    for name in ("Edit2", "Button11", "Button16", "Edit3", "Button18", "Button15",
                 "Edit4", "Button19", "Button20", "Button20", "Button20", "Button1"):
        page.tap(name)
    check.equal("taps seen as touches", page.evaluate("touches"), 12)
    check.equal("typed by taps", [page.value(f"Edit{k}") for k in (2, 3, 4)], ["76", "25", "3000"])
    check.equal("roll diameter by taps", page.value("Edit1"), "318.23")
    check.equal("fields ask for no keyboard",
                page.evaluate("[...document.querySelectorAll('input.field')].map((e) => e.inputMode)"), ["none"] * 4)
    page.screenshot(os.path.join(args.screenshots, "phone.png"))
check.end()
