# SPDX-License-Identifier: MIT
"""The installable page served over HTTP: its manifest is read without
errors, the browser finds nothing missing to install it, the service worker
takes the page over, and the page then opens and computes offline."""
import functools
import http.server
import threading

import page_test

args = page_test.arguments()
check = page_test.Checks("installable page")
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=args.page)
handler.log_message = lambda *a: None
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
url = f"http://127.0.0.1:{server.server_address[1]}/"
try:
    with page_test.cdp.Browser() as browser:
        page = browser.new_page()
        page.navigate(url)
        manifest = page.send("Page.getAppManifest")
        check.equal("manifest errors", manifest.get("errors"), [])
        check.equal("installability errors", page.send("Page.getInstallabilityErrors").get("installabilityErrors"), [])
        page.wait_for("navigator.serviceWorker.controller !== null || (location.reload(), false)", timeout=60)
        page.send("Network.enable")
        page.send("Network.emulateNetworkConditions",
                  {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        page.navigate(url)
        for name, text in (("Edit2", "76"), ("Edit3", "25"), ("Edit4", "3000")):
            page.click(name)
            page.type_text(text)
        page.click("Button1")
        check.equal("offline, from the service worker's cache", page.value("Edit1"), "318.23")
finally:
    server.shutdown()
check.end()
