// SPDX-License-Identifier: MIT
// The planner's answer: rollcalc's record as labelled rows (rollcalc's
// header of each row its tooltip, the computed values marked), the
// refusal, the question as a command line to copy, and the printed label
// (the answer alone on a page, planner.css).
"use strict";
window.PlannerAnswer = class PlannerAnswer {
  // `panel`: the planner's section; `refusals`: its PlannerRefusals;
  // `showFault(text)`: the fault box.
  constructor(panel, refusals, showFault) {
    this.panel = panel;
    this.refusals = refusals;
    this.showFault = showFault;
    this.answerPanel = panel.querySelector(".plan-answer");
    this.command = document.getElementById("plan-command-text");
    this.print = document.getElementById("plan-print");
    this.print.addEventListener("click", () => window.print());
    document.getElementById("plan-copy").addEventListener("click", () => this.copy());
  }

  // The question as a command line: what rollcalc answers the same.
  static quoted(arg) {
    return /^[\w.,:=/+-]+$/u.test(arg) ? arg : `'${arg.replace(/'/g, "'\\''")}'`;
  }

  // `answer`: the module's; `unitsAsked`, `args`: the question's (PlannerArguments.of).
  show(answer, unitsAsked, args) {
    this.refusals.clear(this.panel.querySelector(".plan-fields"));
    this.refusals.clear(this.panel.querySelector(".plan-actions"));
    for (const row of this.panel.querySelectorAll("tr[data-column]")) row.hidden = true;
    if (answer.refusal) this.refusals.show(answer.refusal, unitsAsked);
    if (answer.fault !== undefined) this.showFault(answer.fault);
    for (const cell of answer.record || []) {
      const row = this.panel.querySelector(`tr[data-column="${cell.column}"]`);
      row.hidden = false;
      row.title = cell.header;
      row.dataset.header = cell.header;
      row.querySelector(".value").textContent = cell.text;
      row.querySelector(".unit").textContent = cell.unit;
      row.classList.toggle("computed", cell.column === answer.target || cell.column === answer.derived);
    }
    const answered = Boolean(answer.record);
    this.answerPanel.classList.toggle("answered", answered);
    this.print.hidden = !answered;
    // With the mark its numbers were read with, whatever the locale it is run in.
    this.command.textContent = args && args.length
      ? ["rollcalc", ...args, "--mark", DecimalMark.ofBrowser()].map(PlannerAnswer.quoted).join(" ") : "";
    if (answered) document.getElementById("plan-record").scrollIntoView({ block: "nearest" });
  }

  copy() {
    const text = this.command.textContent;
    const select = () => window.getSelection().selectAllChildren(this.command);
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(select);
    else select();
  }
};
