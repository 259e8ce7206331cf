// SPDX-License-Identifier: MIT
// The planner panel: its fields asked of the module as rollcalc's named
// question (計算, or Enter in a field), the answer painted, クリア, and the
// chart below. The captions, units and rules are all the module's and the
// markup's; the planner's modules paint them.
"use strict";
window.PlannerForm = {
  // `panel`: the planner's section; `ask(name, args)`: the module's answer;
  // `showFault(text)`: the fault box.
  start(panel, ask, showFault) {
    const fields = new PlannerArguments(panel);
    const refusals = new PlannerRefusals(panel, fields);
    const answer = new PlannerAnswer(panel, refusals, showFault);
    const material = new PlannerMaterial(panel);
    const chart = new PlannerChart(panel, fields, refusals, ask, showFault);
    const compute = () => {
      const { args, unitsAsked } = fields.of();
      answer.show(ask("web_plan", args), unitsAsked, args);
    };
    document.getElementById("plan-compute").addEventListener("click", compute);
    for (const input of fields.inputs) {
      input.addEventListener("keydown", (event) => {
        if (event.key === "Enter") {
          event.preventDefault();
          compute();
        }
      });
    }
    document.getElementById("plan-clear").addEventListener("click", () => {
      fields.clear();
      material.show();
      answer.show({}, [], []);
      chart.clear(true);
    });
    // For the tests and the curious: the question as rollcalc's arguments.
    window.plannerArguments = () => fields.of().args;
  },
};
