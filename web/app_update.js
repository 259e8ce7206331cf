// SPDX-License-Identifier: MIT
// The installed app (served over HTTP): the service worker that keeps the
// page offline and brings each new build, and the one line that says a new
// version is waiting, with the button that takes it.
"use strict";
(() => {
  if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
  let notice = null;
  function announce(worker) {
    if (notice) return;
    notice = document.createElement("p");
    notice.id = "update-notice";
    notice.setAttribute("role", "status");
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = "更新する";
    button.addEventListener("click", () => worker.postMessage("activate"));
    notice.append("新しい版があります。", button);
    document.body.prepend(notice);
  }
  // A worker installed while another controls the page waits: say so.
  function watch(worker) {
    if (!worker) return;
    worker.addEventListener("statechange", () => {
      if (worker.state === "installed" && navigator.serviceWorker.controller) announce(worker);
    });
  }
  navigator.serviceWorker.register("service-worker.js").then((registration) => {
    if (registration.waiting && navigator.serviceWorker.controller) announce(registration.waiting);
    watch(registration.installing);
    registration.addEventListener("updatefound", () => watch(registration.installing));
  }).catch(() => { /* the page works without it */ });
  // The new version took over (after the button): show it.
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (notice) location.reload();
  });
})();
