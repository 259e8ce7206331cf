// SPDX-License-Identifier: MIT
// The page's message boxes, one at a time and modal like the windows': the
// fault box with the stop icon, the version box without; Tab stays inside
// an open box.
"use strict";
window.MessageBox = class MessageBox {
  // `dialog`: the <dialog> that holds the text, the stop icon and OK.
  constructor(dialog) {
    this.dialog = dialog;
    this.text = dialog.querySelector("#box-text");
    this.stopIcon = dialog.querySelector("#box-stop");
    this.ok = dialog.querySelector("#box-ok");
    this.pending = [];
    this.ok.addEventListener("click", () => dialog.close());
    dialog.addEventListener("close", () => this.next());
    dialog.addEventListener("keydown", (event) => this.keepTab(event));
  }

  show(text, fault = false) {
    this.pending.push({ text, fault });
    if (!this.dialog.open) this.next();
  }

  showFault(text) {
    this.show(text, true);
  }

  next() {
    const next = this.pending.shift();
    if (next === undefined) return;
    this.text.textContent = next.text;
    this.stopIcon.toggleAttribute("hidden", !next.fault);
    this.dialog.showModal();
    this.ok.focus();
  }

  keepTab(event) {
    if (event.key !== "Tab") return;
    const inside = [...this.dialog.querySelectorAll("button, input, select, [tabindex]")].filter((e) => !e.disabled);
    const at = inside.indexOf(document.activeElement);
    const step = event.shiftKey ? inside.length - 1 : 1;
    event.preventDefault();
    inside[(at + step + inside.length) % inside.length].focus();
  }
};
