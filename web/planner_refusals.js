// SPDX-License-Identifier: MIT
// rollcalc's refusal beside the planner's field of the option it names,
// that field marked invalid: in the page's words, rollcalc's own message in
// the tooltip. A refusal of no field's option stands under the buttons.
"use strict";
window.PlannerRefusals = class PlannerRefusals {
  // `panel`: the planner's section; `fields`: its PlannerArguments.
  constructor(panel, fields) {
    this.panel = panel;
    this.fields = fields;
  }

  // The place of a refusal of `option` ("" under the buttons, "chart"
  // under the chart), or null.
  placeOf(option) {
    return this.panel.querySelector(`[data-refusal-for="${option}"]`);
  }

  // --unit is refused for the quantity it names ("'weight' is not
  // computed here"): that quantity's field.
  static optionOf(refusal, unitsAsked) {
    if (refusal.option !== "unit") return refusal.option;
    return unitsAsked.find((option) => refusal.message.startsWith(`'${option}'`)) || unitsAsked[0] || "";
  }

  clear(within) {
    for (const p of within.querySelectorAll("[data-refusal-for]")) {
      p.textContent = "";
      p.removeAttribute("title");
    }
    for (const input of within.querySelectorAll("[aria-invalid]")) input.removeAttribute("aria-invalid");
  }

  show(refusal, unitsAsked) {
    let option = PlannerRefusals.optionOf(refusal, unitsAsked);
    if (!this.placeOf(option)) option = "";
    this.placeOf(option).textContent = refusal.text || refusal.message;
    this.placeOf(option).title = refusal.message;
    const input = this.fields.inputOf(option);
    if (input) input.setAttribute("aria-invalid", "true");
  }
};
