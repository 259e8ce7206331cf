# SPDX-License-Identifier: MIT
"""The installed app and a new build on its server (loopback only): the
cache is named from the build's content; a changed page shows within two
reloads; the waiting version is said in one line, and taking it removes
the old cache; with the server gone, the app's addresses with a query or a
fragment open the page, which computes."""
import functools
import http.server
import json
import os
import re
import shutil
import tempfile
import threading
import time

import page_test

args = page_test.arguments()
check = page_test.Checks("installed app's updates")
served = tempfile.mkdtemp(prefix="tavoline-app-")
shutil.copytree(args.page, served, dirs_exist_ok=True)


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


handler = functools.partial(Quiet, directory=served)
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
url = f"http://127.0.0.1:{server.server_address[1]}/"


def cache_name():
    text = open(os.path.join(served, "service-worker.js"), encoding="utf-8").read()
    return re.search(r'const CACHE = "([^"]+)"', text).group(1)


def caches(page):
    return json.loads(page.evaluate("caches.keys().then((k) => JSON.stringify(k))"))


def rewrite(name, change):
    """A new build's file: changed, and newer by its time than any the browser saw."""
    path = os.path.join(served, name)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(change(text))
    later = time.time() + 10
    os.utime(path, (later, later))


def computes(page, where):
    for name, text in (("Edit2", "76"), ("Edit3", "25"), ("Edit4", "3000")):
        page.click(name)
        page.type_text(text)
    page.click("Button1")
    check.equal(f"{where}: computes", page.value("Edit1"), "318.23")


try:
    with page_test.cdp.Browser() as browser:
        page = browser.new_page()
        page.navigate(url)
        page.wait_for("navigator.serviceWorker.controller !== null || (location.reload(), false)", timeout=60)
        first = cache_name()
        check.true(f"the cache named from the content ({first})", re.fullmatch(r"tavoline32-[0-9a-f]{16}", first))
        page.wait_for(f"caches.has({first!r})")
        check.equal("one cache", caches(page), [first])

        # The next build: another page, so another worker and cache name.
        rewrite("index.html", lambda t: t.replace("<head>", '<head>\n<meta name="tavoline-build" content="next">', 1))
        rewrite("service-worker.js", lambda t: t.replace(first, "tavoline32-0123456789abcdef"))
        reloads = 0
        for reloads in (1, 2):
            page.navigate(url)
            if page.evaluate("document.querySelector('meta[name=tavoline-build]') !== null"):
                break
        check.true(f"the changed page within two reloads ({reloads})",
                   page.evaluate("document.querySelector('meta[name=tavoline-build]') !== null"))

        page.wait_for("document.getElementById('update-notice') !== null")
        notice = page.evaluate("document.getElementById('update-notice').innerText")
        check.true(f"the waiting version in one line ({notice!r})", "新しい版" in notice and "\n" not in notice.strip())
        page.evaluate("document.documentElement.dataset.ready = 'taking'")
        page.evaluate("document.querySelector('#update-notice button').click()")
        page.wait_for("document.documentElement.dataset.ready === 'true'", timeout=60)
        page.wait_for("navigator.serviceWorker.controller.scriptURL.endsWith('service-worker.js')")
        page.evaluate("(async () => { for (const end = Date.now() + 30000; Date.now() < end;) {"
                      " const keys = await caches.keys(); if (keys.length === 1) return;"
                      " await new Promise((r) => setTimeout(r, 100)); } })()")
        check.equal("the old cache removed", caches(page), ["tavoline32-0123456789abcdef"])

        # The server gone: the app's addresses still open the page.
        server.shutdown()
        server.server_close()
        for address in (url + "?from=home", url + "index.html?from=home#top", url + "#start"):
            page.navigate(address)
            check.true(f"offline {address}: the new page",
                       page.evaluate("document.querySelector('meta[name=tavoline-build]') !== null"))
            computes(page, f"offline {address}")
finally:
    server.shutdown()
    shutil.rmtree(served, ignore_errors=True)
check.end()
