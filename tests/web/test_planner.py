# SPDX-License-Identifier: MIT
"""The planner panel: the README's three questions of a film store (and its
question in inches) typed into the panel answer with rollcalc's record, and
the refusals stand beside the field of the option they name. The expected
texts are rollcalc's own when the Linux build's rollcalc is there (the
same arguments run as a process), else the README's. In German the panel
takes and shows the comma, as the form does."""
import os
import subprocess
import page_test

args = page_test.arguments("rollcalc", "screenshots")
check = page_test.Checks("planner panel")
os.makedirs(args.screenshots, exist_ok=True)
host = args.rollcalc if os.path.exists(args.rollcalc) else None

# (fields as (option, text, unit or None), the README's record). An empty
# quantity with a unit asks for the answer in it, as --unit NAME=UNIT.
QUESTIONS = [
    ([("weight", "23.4", None), ("tare", "1.2", None), ("thickness", "25", None), ("width", "1000", None),
      ("density", "PET", None), ("core", "76", None)],
     [("roll_mm", "161.59"), ("core_mm", "76"), ("thickness_um", "25"), ("length_m", "638.85"),
      ("gross_kg", "23.4"), ("wraps", "1711.8"), ("area_m2", "638.85"), ("weight_kg", "22.2")]),
    ([("weight", "104.3", None), ("length", "3000", None), ("width", "1000", None), ("density", "PET", None),
      ("core", "76", None)],
     [("roll_mm", "318.29"), ("core_mm", "76"), ("thickness_um", "25.01"), ("length_m", "3000"),
      ("gross_kg", "104.3"), ("wraps", "4843.9"), ("area_m2", "3000"), ("weight_kg", "104.3")]),
    ([("weight", "70", None), ("tare", "1", None), ("thickness", "50", None), ("plies", "2", None),
      ("width", "500", None), ("density", "LDPE", None), ("core", "76", None)],
     [("roll_mm", "443.58"), ("core_mm", "76"), ("thickness_um", "50"), ("length_m", "1500"),
      ("gross_kg", "70"), ("wraps", "1837.9"), ("area_m2", "750"), ("weight_kg", "69")]),
    ([("core", "3", "in"), ("thickness", "1", "mil"), ("length", "3000", "ft"), ("roll", "", "in")],
     [("roll_in", "7.4051"), ("core_in", "3"), ("thickness_mil", "1"), ("length_ft", "3000"), ("wraps", None)]),
]

# (fields, the field beside which the refusal stands ("" for the request
# as a whole), the option rollcalc names, the README's or rollcalc's reason,
# the same refusal in the panel's Japanese).
REFUSALS = [
    ([("weight", "23.4", None), ("thickness", "-25", None), ("width", "1000", None), ("density", "PET", None),
      ("core", "76", None)], "thickness", "thickness", "must be more than 0", "0より大きい値を入力してください"),
    ([("roll", "abc", None), ("core", "76", None), ("thickness", "25", None)], "roll", "roll", "no number",
     "数値ではありません"),
    ([("weight", "0", None), ("tare", "1.2", None), ("thickness", "25", None), ("width", "1000", None),
      ("density", "PET", None), ("core", "76", None)], "weight", "weight", "must be more than 0",
     "0より大きい値を入力してください"),
    ([("roll", "300", None), ("core", "76", None), ("thickness", "25", None), ("weight", "", "lb")],
     "weight", "unit", "'weight' is not computed here; use length",
     "「重量（計量値）」はここでは計算されません。フィルム長さのいずれかにしてください"),
    ([("core", "76", None), ("thickness", "25", None)], "", "",
     "give three of --roll, --core, --thickness, --length and --weight",
     "巻き外径、コア外径、フィルム厚さ、フィルム長さ、重量のうち3つを入力してください"),
]


def command_line(fields):
    """The fields as rollcalc's arguments, as a user would type them."""
    out = []
    for option, text, unit in fields:
        if text:
            out += [f"--{option}", text + (unit or "")]
        elif unit:
            out += ["--unit", f"{option}={unit}"]
    return out


def rollcalc_record(fields):
    run = subprocess.run([host, *command_line(fields), "--format", "tsv"], capture_output=True, text=True)
    header, row = run.stdout.splitlines()
    return list(zip(header.split("\t"), row.split("\t")))


def rollcalc_refusal(fields):
    run = subprocess.run([host, *command_line(fields)], capture_output=True, text=True)
    check.equal(f"rollcalc {command_line(fields)}: exit status", run.returncode, 2)
    return run.stderr.splitlines()[0]


def selector(option):
    return f"#planner input[data-option=\"{option}\"]"


def click(page, css):
    # (on a phone the panel lies below the form: scrolled to first)
    r = page.evaluate(f"(() => {{ const e = document.querySelector('{css}'); e.scrollIntoView({{block: 'center'}});"
                      " const r = e.getBoundingClientRect();"
                      " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
    for kind in ("mousePressed", "mouseReleased"):
        page.send("Input.dispatchMouseEvent", {"type": kind, "x": r[0], "y": r[1], "button": "left", "clickCount": 1})


def ask(page, fields, enter):
    """Types the question field by field and asks it (Enter in the last field, or the button)."""
    click(page, "#plan-clear")
    for option, text, unit in fields:
        if unit:
            page.evaluate(f"(() => {{ const s = document.querySelector('#planner select[data-unit-for=\"{option}\"]');"
                          f" s.value = '{unit}'; s.dispatchEvent(new Event('change')); }})()")
        click(page, selector(option))
        if text:
            page.type_text(text)
    if enter:
        page.press_enter()
    else:
        click(page, "#plan-compute")


def record(page):
    """The answer as rollcalc's (header, text) pairs: the header is the row's tooltip."""
    return page.evaluate("[...document.querySelectorAll('#plan-record tr:not([hidden])')]"
                         ".map((r) => [r.dataset.header, r.querySelector('.value').textContent])")


def refusals(page, shown="textContent"):
    """The refusals by field: their text, or rollcalc's message in their tooltip (shown="title")."""
    return page.evaluate("Object.fromEntries([...document.querySelectorAll('#planner [data-refusal-for]')]"
                         f".filter((p) => p.textContent).map((p) => [p.dataset.refusalFor, p.{shown}]))")


def run_questions(page, where):
    for number, (fields, readme) in enumerate(QUESTIONS):
        ask(page, fields, enter=number % 2 == 0)
        got = [tuple(cell) for cell in record(page)]
        if host:
            check.equal(f"{where}: question {number + 1} as rollcalc answers it", got, rollcalc_record(fields))
        # The README's cells (None: present, its digits left to rollcalc).
        shown = dict(got)
        for header, text in readme:
            check.true(f"{where}: question {number + 1} shows {header} ({got})", header in shown)
            if text is not None:
                check.equal(f"{where}: question {number + 1}: {header}", shown.get(header), text)
        check.equal(f"{where}: question {number + 1}: no refusal", refusals(page), {})


with page_test.cdp.Browser() as browser:
    page = page_test.open_page(browser, args.page, width=1280, height=900)
    run_questions(page, "desktop")
    pairs = lambda a: sorted(zip(a[::2], a[1::2]))  # noqa: E731
    check.equal("the page's arguments are rollcalc's", pairs(page.evaluate("plannerArguments()")),
                pairs(command_line(QUESTIONS[-1][0])))

    for fields, option, named, reason, japanese in REFUSALS:
        ask(page, fields, enter=True)
        expected = reason
        if host:
            stderr = rollcalc_refusal(fields)
            expected = stderr.removeprefix("rollcalc: ").removeprefix(f"--{named}: " if named else "")
            check.equal(f"{command_line(fields)}: rollcalc's reason", expected, reason)
        check.equal(f"{command_line(fields)}: rollcalc's refusal beside {option or 'the request'}",
                    refusals(page, "title"), {option: expected})
        shown = refusals(page).get(option, "")
        check.equal(f"{command_line(fields)}: the refusal in Japanese", shown, japanese)
        check.equal(f"{command_line(fields)}: no record", record(page), [])
        invalid = page.evaluate("[...document.querySelectorAll('#planner [aria-invalid=\"true\"]')]"
                                ".map((e) => e.dataset.option)")
        check.equal(f"{command_line(fields)}: field marked", invalid, [option] if option else [])
        if option == "thickness":
            page.screenshot(os.path.join(args.screenshots, "planner-refusal.png"))
        # Beside its field: the refusal's place is inside the field's row.
        if option:
            beside = page.evaluate(f"document.querySelector('{selector(option)}').parentElement.contains("
                                   f"document.querySelector('[data-refusal-for=\"{option}\"]'))")
            check.true(f"{option}: refusal in the field's row", beside)

    ask(page, QUESTIONS[0][0], enter=True)
    page.evaluate("document.getElementById('planner').scrollIntoView()")
    page.screenshot(os.path.join(args.screenshots, "planner-desktop.png"))

    # A phone: the panel fits the width, and the questions answer the same.
    phone = page_test.open_page(browser, args.page, width=390, height=844, mobile=True, touch=True, scale=3)
    check.equal("phone: no page scrolling sideways", phone.evaluate("document.documentElement.scrollWidth"), 390)
    right = phone.evaluate("document.getElementById('planner').getBoundingClientRect().right")
    check.true(f"phone: the panel within the width ({right})", right <= 390)
    run_questions(phone, "phone")
    phone.evaluate("document.getElementById('plan-record').scrollIntoView()")
    phone.screenshot(os.path.join(args.screenshots, "planner-phone.png"))

# In German the panel reads and writes the comma, as the form does.
with page_test.cdp.Browser(extra_args=("--lang=de-DE", "--accept-lang=de-DE")) as browser:
    page = page_test.open_page(browser, args.page)
    ask(page, [("weight", "23,4", None), ("tare", "1,2", None), ("thickness", "25", None), ("width", "1000", None),
               ("density", "PET", None), ("core", "76", None)], enter=True)
    shown = dict(tuple(cell) for cell in record(page))
    check.equal("German: roll and length with the comma", [shown.get("roll_mm"), shown.get("length_m")],
                ["161,59", "638,85"])
    ask(page, [("weight", "23.4", None), ("thickness", "25", None), ("width", "1000", None),
               ("density", "PET", None), ("core", "76", None)], enter=True)
    check.equal("German: a full stop is no mark there", refusals(page), {"weight": "数値ではありません"})
check.end()
