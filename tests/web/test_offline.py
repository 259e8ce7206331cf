# SPDX-License-Identifier: MIT
"""The single file opened from disk with the network cut off: it loads,
computes, and asks for nothing beyond its own file."""
import time

import page_test

args = page_test.arguments()
check = page_test.Checks("single file offline")
with page_test.cdp.Browser() as browser:
    page = browser.new_page()
    page.send("Network.enable")
    page.send("Network.emulateNetworkConditions",
              {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    page.send("Fetch.enable", {"patterns": [{"urlPattern": "*"}]})
    page.send("Page.navigate", {"url": page_test.file_url(args.page)})
    asked = []
    # Every request is held by Fetch: the page's own file goes on, anything
    # else is refused and noted.
    end = time.monotonic() + 20
    url = page_test.file_url(args.page)
    while time.monotonic() < end:
        for event in browser.drain_events():
            if event.get("method") == "Fetch.requestPaused":
                params = event["params"]
                if params["request"]["url"] in (url,) or params["request"]["url"].startswith("data:"):
                    page.send("Fetch.continueRequest", {"requestId": params["requestId"]})
                else:
                    asked.append(params["request"]["url"])
                    page.send("Fetch.failRequest", {"requestId": params["requestId"], "errorReason": "InternetDisconnected"})
        if page.evaluate("document.documentElement.dataset.ready === 'true'"):
            break
        time.sleep(0.05)
    check.true("the page is ready offline", page.evaluate("document.documentElement.dataset.ready === 'true'"))
    for name, text in (("Edit2", "76"), ("Edit3", "25"), ("Edit4", "3000")):
        page.click(name)
        page.type_text(text)
    page.click("Button1")
    check.equal("roll diameter offline", page.value("Edit1"), "318.23")
    check.equal("requests beyond the file", asked, [])
    check.true("nothing but the file loaded", page.evaluate(
        "performance.getEntriesByType('resource').every((e) => e.name.startsWith('file:') || e.name.startsWith('data:'))"))
check.end()
