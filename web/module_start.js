// SPDX-License-Identifier: MIT
// The module starts after the page's first contentful paint, as the browser
// reports it: its text waits in the page unrun until then, so that its
// compiling (the main thread's longest task) does not hold the first
// picture back (bench/web_page.py). A browser that reports no paints starts
// it two frames on; a page never shown, in two seconds.
"use strict";
window.ModuleStart = {
  // The started module, from the text of `source` (a script not run).
  afterFirstPaint(source) {
    return ModuleStart.firstPaint().then(() => ModuleStart.run(source));
  },

  firstPaint() {
    return new Promise((resolve) => {
      const start = () => setTimeout(resolve, 0);
      const seen = () => performance.getEntriesByName("first-contentful-paint").length > 0;
      setTimeout(start, 2000);
      if (seen()) return start();
      try {
        const observer = new PerformanceObserver(() => {
          if (seen()) {
            observer.disconnect();
            start();
          }
        });
        observer.observe({ type: "paint", buffered: true });
      } catch (e) {
        requestAnimationFrame(() => requestAnimationFrame(start));
      }
    });
  },

  run(source) {
    const script = document.createElement("script");
    script.textContent = source.textContent;
    source.remove();
    document.body.appendChild(script);
    return createCalculatorModule();
  },
};
