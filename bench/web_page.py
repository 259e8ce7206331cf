#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The web page's speed and size, beside a blank page in the same headless
chromium (a benchmark, run by hand; never by the tests):
    bench/web_page.py build-web/tavoline32.html [RUNS]
Each run opens the page in a fresh browser context from file://: its first
paint and first contentful paint, the time until the module is ready, and
one compute action (318.23) from the script's call to the painted answer;
the blank page gives first paint and first contentful paint. Medians. Goal:
first paint within twice the blank page's; the single file under 1 MB."""
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import cdp  # noqa: E402
import page_test  # noqa: E402

PAINTS = """new Promise((done) => { const seen = {};
  const take = () => { for (const e of performance.getEntriesByType('paint')) seen[e.name] = e.startTime;
    if (seen['first-contentful-paint'] !== undefined) done(seen); else setTimeout(take, 10); };
  take(); })"""

COMPUTE = """(() => {
  const field = (k) => document.querySelector(`[data-name="Edit${k}"]`);
  const set = (k, v) => { field(k).click(); field(k).value = v; field(k).dispatchEvent(new Event('input')); };
  set(2, '76'); set(3, '25'); set(4, '3000');
  const button = document.querySelector('[data-name="Button1"]');
  const times = [];
  for (let i = 0; i < 200; ++i) {
    const t0 = performance.now(); button.click(); times.push(performance.now() - t0);
  }
  times.sort((a, b) => a - b);
  return { value: field(1).value, median: times[times.length >> 1] };
})()"""


def measure(browser, url, ready, calculator):
    context = browser.send("Target.createBrowserContext")["browserContextId"]
    target = browser.send("Target.createTarget", {"url": "about:blank", "browserContextId": context})["targetId"]
    session = browser.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
    page = cdp.Page(browser, session)
    page.send("Page.enable")
    page.navigate(url, ready=ready)
    result = page.evaluate(PAINTS)
    if calculator:
        result["ready"] = page.evaluate("performance.getEntriesByName('tavoline32-ready')[0].startTime")
        result.update(page.evaluate(COMPUTE))
    browser.send("Target.disposeBrowserContext", {"browserContextId": context})
    return result


def main():
    page_path = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    with tempfile.TemporaryDirectory() as folder:
        blank = os.path.join(folder, "blank.html")
        with open(blank, "w") as f:
            f.write("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>blank</title></head>"
                    "<body><p>.</p></body></html>")
        page_runs, blank_runs = [], []
        with cdp.Browser() as browser:
            for _ in range(runs):
                blank_runs.append(measure(browser, page_test.file_url(blank), "document.readyState === 'complete'",
                                          False))
                page_runs.append(measure(browser, page_test.file_url(page_path),
                                         "document.documentElement.dataset.ready === 'true'", True))

    def median(runs_, key):
        return statistics.median(r[key] for r in runs_)

    assert all(r["value"] == "318.23" for r in page_runs), "the page computed something else"
    size = os.path.getsize(page_path)
    print(f"single file: {size} bytes ({size / 1e6:.2f} MB; goal under 1 MB)")
    for key in ("first-paint", "first-contentful-paint"):
        p, b = median(page_runs, key), median(blank_runs, key)
        print(f"{key}: page {p:.1f} ms, blank page {b:.1f} ms ({p / b:.2f}x; goal within 2x)")
    print(f"module ready (navigation to a usable form): {median(page_runs, 'ready'):.1f} ms")
    print(f"compute action, call to painted answer: {median(page_runs, 'median') * 1000:.0f} µs")
    print(f"medians of {runs} runs, each in a fresh browser context")


if __name__ == "__main__":
    main()
