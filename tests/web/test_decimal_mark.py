# SPDX-License-Identifier: MIT
"""The decimal mark follows the browser's language as the desktop follows
the locale: in German the result reads 318,23 and a comma is read as the
mark; the keypad's 「・」 types "." whatever the language."""
import page_test

args = page_test.arguments()
check = page_test.Checks("decimal mark of the browser's language")
with page_test.cdp.Browser(extra_args=("--lang=de-DE", "--accept-lang=de-DE")) as browser:
    page = page_test.open_page(browser, args.page)
    check.equal("browser language", page.evaluate("navigator.language"), "de-DE")
    for name, text in (("Edit2", "76"), ("Edit3", "25"), ("Edit4", "3000")):
        page.click(name)
        page.type_text(text)
    page.click("Button1")
    check.equal("result with the comma", page.value("Edit1"), "318,23")
    page.click("Edit2")
    page.type_text("76,0")
    page.click("Button1")
    check.equal("a comma read as the mark", page.value("Edit1"), "318,23")
    page.click("Edit3")
    page.click("Button21")
    check.equal("・ types a full stop", page.value("Edit3"), ".")
check.end()
