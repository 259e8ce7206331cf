// SPDX-License-Identifier: MIT
// The planner's fields as rollcalc's named arguments: a unit other than the
// base one follows the number, or for an empty quantity asks for the answer
// in it (--unit roll=in). The options and units are the markup's.
"use strict";
window.PlannerArguments = class PlannerArguments {
  // `panel`: the planner's section.
  constructor(panel) {
    this.panel = panel;
    this.inputs = [...panel.querySelectorAll("input[data-option]")];
  }

  inputOf(option) {
    return this.panel.querySelector(`input[data-option="${option}"]`);
  }

  chosenUnit(option) {
    const unit = this.panel.querySelector(`select[data-unit-for="${option}"]`);
    return unit && !unit.selectedOptions[0].dataset.base ? unit.value : "";
  }

  // { args, unitsAsked }: the arguments, with the texts of `replace`
  // (option -> text) in place of their fields'; the quantities whose unit
  // was asked for with --unit.
  of(replace = {}) {
    const args = [], unitsAsked = [];
    for (const input of this.inputs) {
      const option = input.dataset.option, chosen = this.chosenUnit(option);
      const text = option in replace ? replace[option] : input.value.trim();
      if (text === "") {
        if (input.dataset.quantity && chosen) {
          args.push("--unit", `${option}=${chosen}`);
          unitsAsked.push(option);
        }
      } else {
        args.push(`--${option}`, text + chosen);
      }
    }
    return { args, unitsAsked };
  }

  clear() {
    for (const input of this.inputs) input.value = "";
    for (const select of this.panel.querySelectorAll("select.unit")) select.selectedIndex = 0;
  }
};
