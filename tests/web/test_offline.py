# SPDX-License-Identifier: MIT
"""The single file opened from disk with the network cut off: it loads,
computes, and asks for nothing beyond its own file."""
import page_test

args = page_test.arguments()
check = page_test.Checks("single file offline")
url = page_test.file_url(args.page)
asked = []
with page_test.cdp.Browser() as browser:
    page = browser.new_page()

    # Every request is held: the page's own file and data: addresses go on,
    # anything else is refused and noted.
    def paused(params, session):
        request_url = params["request"]["url"]
        if request_url == url or request_url.startswith("data:"):
            browser.post("Fetch.continueRequest", {"requestId": params["requestId"]}, session)
        else:
            asked.append(request_url)
            browser.post("Fetch.failRequest", {"requestId": params["requestId"], "errorReason": "InternetDisconnected"},
                         session)
    browser.handlers["Fetch.requestPaused"] = paused
    page.send("Network.enable")
    page.send("Network.emulateNetworkConditions",
              {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    page.send("Fetch.enable", {"patterns": [{"urlPattern": "*"}]})
    page.navigate(url)
    for name, text in (("Edit2", "76"), ("Edit3", "25"), ("Edit4", "3000")):
        page.click(name)
        page.type_text(text)
    page.click("Button1")
    check.equal("roll diameter offline", page.value("Edit1"), "318.23")
    check.equal("requests beyond the file", asked, [])
    check.true("nothing but the file loaded", page.evaluate(
        "performance.getEntriesByType('resource').every((e) => e.name.startsWith('file:') || e.name.startsWith('data:'))"))
check.end()
