// SPDX-License-Identifier: MIT
// A film's name in the planner's density field: its density under it, from
// the materials' list of the markup (rollcalc's).
"use strict";
window.PlannerMaterial = class PlannerMaterial {
  // `panel`: the planner's section.
  constructor(panel) {
    this.materials = new Map([...document.querySelectorAll("#plan-materials option")]
      .map((o) => [o.value.toUpperCase(), o]));
    this.input = panel.querySelector("input[list]");
    this.hint = panel.querySelector("[data-material-for]");
    this.input.addEventListener("input", () => this.show());
  }

  show() {
    const m = this.materials.get(this.input.value.trim().toUpperCase());
    this.hint.textContent = m ? `${m.value}：${m.dataset.density.replace(".", DecimalMark.ofBrowser())} ${m.dataset.unit}` : "";
  }
};
