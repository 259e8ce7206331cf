# SPDX-License-Identifier: MIT
"""The decimal mark follows the browser's language as the desktop follows
the locale: in German the result reads 318,23 and a comma is read as the
mark, and the keypad's 「・」 types the comma, so that 「２」「・」「５」 is
2,5 and the roll computed from it is native rollcalc's under de_DE (the
Linux build's, when it is there and the locale can be made), at a phone's
size by touch and at the desktop's."""
import os
import shutil
import subprocess
import tempfile
import page_test

args = page_test.arguments("rollcalc")
check = page_test.Checks("decimal mark of the browser's language")


def rollcalc_in_german(*texts):
    """rollcalc's answer under de_DE.UTF-8; its digits when it cannot run."""
    if not os.path.exists(args.rollcalc) or not shutil.which("localedef"):
        return None
    locales = tempfile.mkdtemp(prefix="web-de-locale-")
    try:
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(locales, "de_DE.UTF-8")],
                       capture_output=True)
        if not os.path.exists(os.path.join(locales, "de_DE.UTF-8", "LC_NUMERIC")):
            return None
        run = subprocess.run([args.rollcalc, *texts], capture_output=True, text=True, check=True,
                             env={"LOCPATH": locales, "LC_ALL": "de_DE.UTF-8"})
        return run.stdout.strip()
    finally:
        shutil.rmtree(locales)


# rollcalc 1 76 2,5 3000 under de_DE (recorded, for a machine without it).
expected = rollcalc_in_german("1", "76", "2,5", "3000") or "123,8"
check.equal("rollcalc's own answer in German", expected, "123,8")
with page_test.cdp.Browser(extra_args=("--lang=de-DE", "--accept-lang=de-DE")) as browser:
    for where, width, height, touch in (("390x844", 390, 844, True), ("1280x800", 1280, 800, False)):
        page = page_test.open_page(browser, args.page, width=width, height=height, mobile=touch, touch=touch)
        press = page.tap if touch else page.click
        check.equal(f"{where}: browser language", page.evaluate("navigator.language"), "de-DE")
        for name, text in (("Edit2", "76"), ("Edit3", "25"), ("Edit4", "3000")):
            press(name)
            page.type_text(text)
        press("Button1")
        check.equal(f"{where}: result with the comma", page.value("Edit1"), "318,23")
        press("Edit2")
        page.type_text("76,0")
        press("Button1")
        check.equal(f"{where}: a comma read as the mark", page.value("Edit1"), "318,23")
        press("Edit2")
        page.type_text("76")
        press("Edit3")
        for key in ("Button18", "Button21", "Button15"):
            press(key)
        check.equal(f"{where}: the keypad types 2,5", page.value("Edit3"), "2,5")
        check.equal(f"{where}: 「・」 is called by the mark it types", page.evaluate(
            "document.querySelector('[data-name=\"Button21\"]').getAttribute('aria-label')"), ",")
        press("Button1")
        check.equal(f"{where}: the roll of 2,5 as rollcalc computes it", page.value("Edit1"), expected)
# Under Japanese settings the key keeps the name of the form's description.
with page_test.cdp.Browser(extra_args=("--lang=ja-JP", "--accept-lang=ja-JP")) as browser:
    page = page_test.open_page(browser, args.page, width=1280, height=800)
    check.equal("ja: 「・」 is called by the full stop it types", page.evaluate(
        "document.querySelector('[data-name=\"Button21\"]').getAttribute('aria-label')"), ".")
check.end()
