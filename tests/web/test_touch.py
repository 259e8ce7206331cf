# SPDX-License-Identifier: MIT
"""The calculator for a finger, at each size of screen: every button and
field a touch target (44×44 CSS px), on the screen and clear of each
other; on a phone the controls re-flowed (keypad keys 48 px square, 8 px
apart, field text 16 px); the typical calculation by taps alone (clicks on
the desktop); no phone keyboard from a tap but from the second tap on the
tapped field; the result announced to a screen reader; and the picture of
the roll, its accessible name and its proportions."""
import os
import page_test

TARGET, KEY, KEY_GAP, TEXT = 44, 48, 8, 16

# name, width, height, touch, a phone's re-flowed form
SIZES = (
    ("360x640", 360, 640, True, True),
    ("390x844", 390, 844, True, True),
    ("1280x800", 1280, 800, False, False),
    ("landscape 844x390", 844, 390, True, False),
    ("tablet 768x1024", 768, 1024, True, False),
)
# The sizes the whole walk runs at; the others check the targets only.
WALKED = ("360x640", "390x844", "1280x800")

TYPICAL = ("Edit2", "Button11", "Button16", "Edit3", "Button18", "Button15",
           "Edit4", "Button19", "Button20", "Button20", "Button20", "Button1")

args = page_test.arguments("layout", "screenshots")
_, _, layout = page_test.read_layout(args.layout)
keys = [c["name"] for c in layout if c["key"] is not None]
targets = [c["name"] for c in layout if c["kind"] in ("button", "field")]
check = page_test.Checks("the calculator for a finger")
os.makedirs(args.screenshots, exist_ok=True)

RECTS = """((names) => Object.fromEntries(names.map((n) => {
    const e = document.querySelector(`[data-name="${n}"]`), r = e.getBoundingClientRect();
    return [n, [r.left, r.top, r.right, r.bottom, parseFloat(getComputedStyle(e).fontSize)]]; })))"""


def overlap(a, b):
    return a[0] < b[2] - 0.5 and b[0] < a[2] - 0.5 and a[1] < b[3] - 0.5 and b[1] < a[3] - 0.5


def check_targets(where, page, width, height, phone):
    rects = page.evaluate(f"{RECTS}({targets!r})")
    for name, (left, top, right, bottom, _) in rects.items():
        check.true(f"{where}: {name} is {right - left:.1f}x{bottom - top:.1f}, under {TARGET}x{TARGET}",
                   right - left >= TARGET - 0.01 and bottom - top >= TARGET - 0.01)
        check.true(f"{where}: {name} leaves the width ({left:.1f}..{right:.1f})", left >= 0 and right <= width + 0.01)
        check.true(f"{where}: {name} below the screen ({bottom:.1f})", bottom <= height + 0.01)
    for i, a in enumerate(targets):
        for b in targets[i + 1:]:
            check.true(f"{where}: {a} and {b} overlap", not overlap(rects[a], rects[b]))
    check.equal(f"{where}: no page scrolling sideways", page.evaluate("document.documentElement.scrollWidth"), width)
    check.equal(f"{where}: form re-flowed", page.evaluate("document.documentElement.classList.contains('reflowed')"),
                phone)
    # The version box's OK is a target too.
    page.evaluate("document.querySelector('[data-name=Button22]').click()")
    ok = page.evaluate("(() => { const r = document.getElementById('box-ok').getBoundingClientRect();"
                       " return [r.width, r.height, r.left, r.right]; })()")
    check.true(f"{where}: the box's OK is {ok[0]:.1f}x{ok[1]:.1f}", ok[0] >= TARGET - 0.01 and ok[1] >= TARGET - 0.01)
    check.true(f"{where}: the box within the width", ok[2] >= 0 and ok[3] <= width)
    page.evaluate("document.getElementById('box-ok').click()")
    if not phone:
        return
    for name in keys:
        left, top, right, bottom, _ = rects[name]
        check.true(f"{where}: key {name} {right - left:.1f}x{bottom - top:.1f}, under {KEY} square",
                   right - left >= KEY - 0.01 and bottom - top >= KEY - 0.01)
    for i, a in enumerate(keys):
        for b in keys[i + 1:]:
            ra, rb = rects[a], rects[b]
            gap = max(rb[0] - ra[2], ra[0] - rb[2], rb[1] - ra[3], ra[1] - rb[3])
            check.true(f"{where}: keys {a} and {b} {gap:.1f} px apart", gap >= KEY_GAP - 0.01)
    for name in ("Edit1", "Edit2", "Edit3", "Edit4"):
        check.true(f"{where}: {name} text {rects[name][4]} px", rects[name][4] >= TEXT)


def press(page, touch, name):
    (page.tap if touch else page.click)(name)


def check_keyboard(where, page):
    """The input mode each tap on a field leaves when its click arrives."""
    page.evaluate("window.modes = []; document.addEventListener('click', (e) => {"
                  " if (e.target.matches('input.field')) modes.push(e.target.dataset.name + ' ' + e.target.inputMode);"
                  " }, true)")
    for name in ("Edit1", "Edit1", "Button9", "Edit1", "Edit2", "Button15", "Edit2", "Edit2"):
        page.tap(name)
    check.equal(f"{where}: the phone's keyboard asked for by each tap", page.evaluate("modes"),
                ["Edit1 none", "Edit1 decimal", "Edit1 none", "Edit2 none", "Edit2 none", "Edit2 decimal"])
    page.tap("Button9")
    check.equal(f"{where}: no keyboard after all clear",
                page.evaluate("[...document.querySelectorAll('input.field')].map((e) => e.inputMode)"), ["none"] * 4)


def check_picture(where, page, width):
    picture = page.evaluate("""(() => { const svg = document.getElementById('roll-picture');
        const radius = (part) => svg.querySelector(`[data-part=${part}]`).getBoundingClientRect().width / 2;
        const r = svg.getBoundingClientRect();
        return { role: svg.getAttribute('role'), name: svg.getAttribute('aria-label'), hidden: svg.hasAttribute('hidden'),
                 roll: radius('roll'), core: radius('core'), left: r.left, right: r.right }; })()""")
    check.equal(f"{where}: picture role", picture["role"], "img")
    check.equal(f"{where}: picture's name", picture["name"],
                "巻き外径 318.23 mm、コア外径 76 mm、フィルム厚さ 25 μ、フィルム長さ 3000 m")
    check.true(f"{where}: picture shown", not picture["hidden"])
    check.true(f"{where}: ring {picture['roll']:.2f} px over core {picture['core']:.2f} px is not 318.23/76",
               abs(picture["roll"] - picture["core"] * 318.23 / 76) <= 1)
    check.true(f"{where}: picture within the width", picture["left"] >= 0 and picture["right"] <= width + 0.01)


with page_test.cdp.Browser() as browser:
    for where, width, height, touch, phone in SIZES:
        page = page_test.open_page(browser, args.page, width=width, height=height, mobile=touch, touch=touch,
                                   scale=2 if touch else 1)
        check_targets(where, page, width, height, phone)
        if where not in WALKED:
            continue
        if touch:
            check_keyboard(where, page)
        page.evaluate("window.touches = 0; document.addEventListener('touchend', () => touches++, true)")
        for name in TYPICAL:
            press(page, touch, name)
        if touch:
            check.equal(f"{where}: taps seen as touches", page.evaluate("touches"), len(TYPICAL))
        check.equal(f"{where}: typed", [page.value(f"Edit{k}") for k in (2, 3, 4)], ["76", "25", "3000"])
        check.equal(f"{where}: roll diameter", page.value("Edit1"), "318.23")
        live = page.evaluate("(() => { const e = document.getElementById('announce');"
                             " return [e.getAttribute('aria-live'), e.textContent]; })()")
        check.equal(f"{where}: result announced", live, ["polite", "巻き外径(mm) 318.23"])
        check_picture(where, page, width)
        page.screenshot(os.path.join(args.screenshots, f"touch-{width}x{height}.png"))
        # 数値不正 is announced too, and leaves no roll to draw.
        press(page, touch, "Edit3")
        press(page, touch, "Button1")
        check.equal(f"{where}: field message announced", page.evaluate("announce.textContent"), "巻き外径(mm) 数値不正")
        check.true(f"{where}: no picture without a roll", page.evaluate("document.getElementById('roll-picture').hasAttribute('hidden')"))
check.end()
