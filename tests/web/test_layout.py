# SPDX-License-Identifier: MIT
"""The page's form against the expected layout table: each control's
rectangle in CSS pixels at scale 1 (offsets, which no scaling changes),
kind, caption, tab order, font, and the character each keypad key types;
the form's size and the page's title."""
import page_test

KIND_OF_ELEMENT = {"picture": "DIV", "label": "DIV", "button": "BUTTON", "field": "INPUT"}

args = page_test.arguments("layout")
window, fonts, expected = page_test.read_layout(args.layout)
check = page_test.Checks("page layout")
with page_test.cdp.Browser() as browser:
    page = page_test.open_page(browser, args.page)
    check.equal("title", page.evaluate("document.title"), window["caption"][0])
    check.equal("form size", page.evaluate("[form.offsetWidth, form.offsetHeight]"),
                [int(v) for v in window["client"]])
    got = page.evaluate("""[...document.querySelectorAll('#form > [data-control]')].map((e) => ({
        name: e.dataset.name, kind: e.className.split(' ')[0], tag: e.tagName,
        rect: [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight],
        tab: e.hasAttribute('tabindex') ? e.tabIndex - 1 : null,
        caption: e.tagName === 'INPUT' || e.dataset.name === 'pic' ? null : e.textContent,
        size: getComputedStyle(e).fontSize, weight: getComputedStyle(e).fontWeight }))""")
    check.equal("controls in order of creation", [c["name"] for c in got], [c["name"] for c in expected])
    for want, have in zip(expected, got):
        name = want["name"]
        check.equal(f"{name} kind", have["kind"], want["kind"])
        check.equal(f"{name} element", have["tag"], KIND_OF_ELEMENT[want["kind"]])
        check.equal(f"{name} rectangle", have["rect"], want["rect"])
        check.equal(f"{name} tab order", have["tab"], want["tab"])
        check.equal(f"{name} caption", have["caption"], want["caption"])
        if want["kind"] in fonts:
            height, weight = fonts[want["kind"]]
            check.equal(f"{name} font size", have["size"], f"{height}px")
            check.equal(f"{name} font weight", have["weight"], "700" if weight == "bold" else "400")
    # Tab goes round the controls in the table's tab order.
    order = sorted((c for c in expected if c["tab"] is not None), key=lambda c: c["tab"])
    page.evaluate("document.querySelector('[data-name=\"%s\"]').focus()" % order[0]["name"])
    walked = [page.focused()]
    for _ in order[1:]:
        for kind in ("rawKeyDown", "keyUp"):
            page.send("Input.dispatchKeyEvent", {"type": kind, "key": "Tab", "code": "Tab", "windowsVirtualKeyCode": 9})
        walked.append(page.focused())
    check.equal("Tab order", walked, [c["name"] for c in order])
    # Each keypad key appends its character to the field clicked last.
    page.click("Edit1")
    typed = ""
    for c in expected:
        if c["key"] is not None:
            page.click(c["name"])
            typed += c["key"]
            check.equal(f"{c['name']} types", page.value("Edit1"), typed)
check.end()
