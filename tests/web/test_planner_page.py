# SPDX-License-Identifier: MIT
"""The planner as its user sees it, at a desktop's size and on two phones:
its visible text is Japanese words and units as people write them (no
rollcalc option, no record header), a finger reaches every control, the
whole answer is in view after 計算, a refusal reads in Japanese, the chart draws the table's rows with
their exact figures under the pointer or the finger, and printed the page is
the answer alone, on one page."""
import base64
import re

import page_test

args = page_test.arguments()
check = page_test.Checks("planner as seen")

SIZES = [(1280, 800, False), (390, 844, True), (360, 640, True)]
QUESTION = {"roll": "318.23", "core": "76", "thickness": "25", "width": "1000", "density": "PET", "speed": "300"}
# rollcalc's options and record headers ("--roll", "roll_mm", "run_time_min", "wraps").
OPTION = re.compile(r"--[a-z]")
HEADER = re.compile(r"\b(roll|core|thickness|length|gross|area|weight|run_time)_[a-z0-9]+\b|\bwraps\b")


def fill(page, values):
    page.evaluate("(() => { document.getElementById('plan-clear').click();"
                  f" for (const [k, v] of Object.entries({values!r})) {{"
                  "   const i = document.querySelector(`#planner input[data-option=\"${k}\"]`);"
                  "   i.value = v; i.dispatchEvent(new Event('input')); } })()")


def press(page, css, touch):
    """A tap or a click in the middle of `css`, scrolled into view as a user would."""
    x, y = page.evaluate(f"(() => {{ const e = document.querySelector('{css}'); e.scrollIntoView({{block: 'nearest'}});"
                         " const r = e.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")
    point(page, x, y, touch, ("mousePressed", "mouseReleased"))


def point(page, x, y, touch, mouse=("mouseMoved",)):
    """A tap at (x, y), or the mouse's events there (a hover unless told)."""
    if touch:
        page.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        page.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    else:
        for kind in mouse:
            page.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})


def answer(page):
    return page.evaluate("Object.fromEntries([...document.querySelectorAll('#plan-record tr:not([hidden])')]"
                         ".map((r) => [r.dataset.column, r.querySelector('.value').textContent]))")


with page_test.cdp.Browser() as browser:
    for width, height, phone in SIZES:
        where = f"{width}x{height}"
        page = page_test.open_page(browser, args.page, width=width, height=height, mobile=phone, touch=phone)
        fill(page, QUESTION)
        press(page, "#plan-compute", phone)
        shown = answer(page)
        check.equal(f"{where}: the length answered", shown.get("length"), "3000.04")

        text = page.evaluate("document.getElementById('planner').innerText")
        check.equal(f"{where}: no rollcalc option in the panel's text", OPTION.findall(text), [])
        check.equal(f"{where}: no record header in the panel's text", [m.group(0) for m in HEADER.finditer(text)], [])
        for unit in ("μm", "g/cm³", "m²", "mm", "kg", "m/min"):
            check.true(f"{where}: the panel shows {unit}", unit in text)
        rows = page.evaluate("[...document.querySelectorAll('#plan-record tr:not([hidden])')]"
                             ".map((r) => [...r.cells].map((c) => c.textContent))")
        check.true(f"{where}: the thickness row with its unit ({rows})", ["フィルム厚さ（1枚）", "25", "μm"] in rows)
        check.true(f"{where}: the film's density beside its name",
                   "1.39 g/cm³" in page.evaluate("document.querySelector('[data-material-for]').textContent"))

        # The whole answer in view after 計算, without scrolling.
        outside = page.evaluate("[...document.querySelectorAll('#plan-record tr:not([hidden])')].filter((r) => {"
                                " const b = r.getBoundingClientRect(); return b.top < 0 || b.bottom > innerHeight"
                                " || b.left < 0 || b.right > innerWidth; }).map((r) => r.dataset.column)")
        check.equal(f"{where}: answer rows outside the view", outside, [])
        check.equal(f"{where}: nothing wider than the screen", page.evaluate("document.documentElement.scrollWidth"),
                    width)

        if phone:
            small = page.evaluate("[...document.querySelectorAll('#planner input, #planner select, #planner button,"
                                  " #planner summary')].filter((e) => e.getClientRects().length).map((e) => {"
                                  " const b = e.getBoundingClientRect(); return [e.id || e.dataset.unitFor"
                                  " || e.textContent, Math.round(b.width), Math.round(b.height)]; })"
                                  ".filter(([, w, h]) => w < 44 || h < 44)")
            check.equal(f"{where}: controls under 44x44", small, [])
            fonts = page.evaluate("[...document.querySelectorAll('#planner input, #planner select')]"
                                  ".map((e) => parseFloat(getComputedStyle(e).fontSize)).filter((s) => s < 16)")
            check.equal(f"{where}: field text under 16 px", fonts, [])

        # A refusal in Japanese beside its field, no option named.
        fill(page, {"core": "76", "thickness": "-25", "length": "3000"})
        press(page, "#plan-compute", phone)
        refusal = page.evaluate("[...document.querySelectorAll('#planner [data-refusal-for]')]"
                                ".filter((p) => p.textContent).map((p) => [p.dataset.refusalFor, p.innerText])")
        check.equal(f"{where}: the refusal in Japanese", refusal, [["thickness", "0より大きい値を入力してください"]])
        fill(page, QUESTION)

        # The chart of the roll's length as it unwinds: one point per row,
        # the exact figure of the row under the pointer or finger, the same
        # as the planner answers for that roll alone.
        page.evaluate("(() => { document.getElementById('chart-x').value = 'roll';"
                      " document.getElementById('chart-y').value = 'length';"
                      " for (const [id, v] of [['chart-from', '100'], ['chart-to', '300'], ['chart-step', '50']])"
                      "   document.getElementById(id).value = v; })()")
        press(page, "#chart-draw", phone)
        check.equal(f"{where}: chart points", page.evaluate("document.querySelectorAll('#plan-chart .point').length"), 5)
        check.true(f"{where}: the chart is an image with a name", "フィルム長さ" in (page.evaluate(
            "document.querySelector('#plan-chart svg[role=img]')?.getAttribute('aria-label')") or ""))
        x, y = page.evaluate("(() => { const p = [...document.querySelectorAll('#plan-chart .point')].at(-1);"
                             " p.scrollIntoView({block: 'nearest'}); const r = p.getBoundingClientRect();"
                             " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        point(page, x, y, phone)
        readout = page.evaluate("document.getElementById('chart-readout').textContent")
        fill(page, {**QUESTION, "roll": "300"})
        press(page, "#plan-compute", phone)
        alone = answer(page).get("length")
        check.equal(f"{where}: the figure under the finger", readout, f"巻き外径 300 mm：フィルム長さ {alone} m")

    # Printed: the answer alone, as a roll label, on one page.
    page.send("Emulation.setEmulatedMedia", {"media": "print"})
    visible = page.evaluate("[...document.querySelectorAll('#frame, .plan-fields, #plan-record, .plan-chart')]"
                            ".map((e) => [e.id || e.className, e.getClientRects().length > 0])")
    check.equal("print: only the answer", visible,
                [["frame", False], ["plan-fields", False], ["plan-record", True], ["plan-chart", False]])
    pdf = base64.b64decode(page.send("Page.printToPDF", {"printBackground": False})["data"])
    check.equal("print: pages", len(re.findall(rb"/Type\s*/Page[^s]", pdf)), 1)
check.end()
