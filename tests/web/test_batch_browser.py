# SPDX-License-Identifier: MIT
"""The page's module in the browser answers batch lines byte for byte as
the Linux build's rollcalc --batch: both read the same generated input."""
import base64
import os
import subprocess
import page_test

args = page_test.arguments("rollcalc", "lines")
here = os.path.dirname(os.path.abspath(__file__))
lines = subprocess.run(["awk", "-v", f"n={args.lines}", "-f", os.path.join(here, "../../bench/batch_input.awk")],
                       check=True, capture_output=True).stdout
linux = subprocess.run([args.rollcalc, "--batch"], input=lines, check=True, capture_output=True,
                       env={**os.environ, "LC_ALL": "C"}).stdout
check = page_test.Checks(f"page module, {args.lines} batch lines")
with page_test.cdp.Browser() as browser:
    page = page_test.open_page(browser, args.page)
    encoded = base64.b64encode(lines).decode()
    answer = page.evaluate(f"""(() => {{
        const input = Uint8Array.from(atob("{encoded}"), (c) => c.charCodeAt(0));
        const {{ status, output }} = rollcalcBatch(input, ".");
        let text = "";
        for (let i = 0; i < output.length; i += 0x8000) text += String.fromCharCode(...output.subarray(i, i + 0x8000));
        return {{ status, output: btoa(text) }};
    }})()""", timeout=300)
    check.equal("exit status", answer["status"], 0)
    browser_output = base64.b64decode(answer["output"])
    check.equal("output size", len(browser_output), len(linux))
    if browser_output != linux:
        first = next(i for i, (a, b) in enumerate(zip(browser_output, linux)) if a != b) \
            if len(browser_output) == len(linux) else min(len(browser_output), len(linux))
        check.true(f"bytes identical (first difference at byte {first})", False)
check.end()
