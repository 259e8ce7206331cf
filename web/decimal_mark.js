// SPDX-License-Identifier: MIT
// The decimal mark of the browser's language (its first preferred one), as
// the desktop takes its locale's: the form, the planner and its chart write
// and read their numbers with it.
"use strict";
window.DecimalMark = {
  ofBrowser() {
    try {
      const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === "decimal");
      if (part && part.value.length === 1 && part.value.charCodeAt(0) < 128) return part.value;
    } catch (e) { /* an unknown language: the full stop */ }
    return ".";
  },
};
