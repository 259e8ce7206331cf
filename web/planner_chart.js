// SPDX-License-Identifier: MIT
// The planner's chart: the same question as rollcalc's table, one given
// quantity as a range (横軸: から, まで, 刻み; left empty, from the core or one
// step to the field's value), one column of its rows up (縦軸), drawn by
// ChartPicture; a refusal of the range under the chart, any other under
// its field.
"use strict";
window.PlannerChart = class PlannerChart {
  // `fields`: the PlannerArguments; `refusals`: the PlannerRefusals;
  // `ask(name, args)`: the module's answer; `showFault(text)`: the fault box.
  constructor(panel, fields, refusals, ask, showFault) {
    const byId = (id) => document.getElementById(id);
    Object.assign(this, { panel: panel.querySelector(".plan-chart"), fields, refusals, ask, showFault });
    this.xSelect = byId("chart-x");
    this.ySelect = byId("chart-y");
    this.rangeInputs = ["chart-from", "chart-to", "chart-step"].map(byId);
    this.picture = new ChartPicture(byId("plan-chart"), byId("chart-readout"));
    byId("chart-draw").addEventListener("click", () => this.draw());
  }

  static captionOf(select, value) {
    return [...select.options].find((o) => o.value === value).textContent;
  }

  // About 20 steps of a round size.
  static roundStep(span) {
    const power = 10 ** Math.floor(Math.log10(span / 20));
    return [1, 2, 5, 10].map((f) => f * power).find((s) => span / s <= 25);
  }

  // A range left empty: from the core (for the roll) or one step, to the
  // field's value.
  fillRange(x) {
    if (this.rangeInputs.some((i) => i.value.trim() !== "")) return;
    const to = ChartPicture.numberOf(this.fields.inputOf(x).value.trim() || null);
    if (!(to > 0)) return;
    const core = ChartPicture.numberOf(this.fields.inputOf("core").value.trim() || null);
    const start = x === "roll" && core > 0 && core < to ? core : 0;
    const step = PlannerChart.roundStep(to - start);
    const from = start > 0 ? start : step;
    [from, to, step].forEach((v, i) => { this.rangeInputs[i].value = ChartPicture.textOf(v); });
  }

  clear(withRange) {
    this.refusals.clear(this.panel);
    this.picture.clear();
    if (withRange) for (const input of this.rangeInputs) input.value = "";
  }

  say(text) {
    this.refusals.placeOf("chart").textContent = text;
  }

  draw() {
    const x = this.xSelect.value, y = this.ySelect.value;
    this.clear(false);
    this.fillRange(x);
    const [from, to, step] = this.rangeInputs.map((i) => i.value.trim());
    if (!from || !to || !step) {
      this.say(this.fields.inputOf(x).value.trim()
        ? "範囲（から・まで・刻み）を入れてください"
        : `${PlannerChart.captionOf(this.xSelect, x)}が空です。範囲（から・まで・刻み）を入れてください`);
      return;
    }
    const { args, unitsAsked } = this.fields.of({ [x]: `${from}:${to}:${step}` });
    const answer = this.ask("web_plan_table", ["table", ...args]);
    if (answer.fault !== undefined) this.showFault(answer.fault);
    if (answer.refusal) this.refused(answer.refusal, unitsAsked, x);
    else if (answer.rows) this.drawRows(answer, x, y);
  }

  refused(refusal, unitsAsked, x) {
    const option = PlannerRefusals.optionOf(refusal, unitsAsked);
    if (option === x || option === "chart" || !this.refusals.placeOf(option)) this.say(refusal.text || refusal.message);
    else this.refusals.show(refusal, unitsAsked);
  }

  drawRows(answer, x, y) {
    const xColumn = x === "weight" ? "gross" : x;  // the weight given is the gross column
    const xi = answer.columns.findIndex((c) => c.column === xColumn);
    const yi = answer.columns.findIndex((c) => c.column === y);
    if (yi < 0) {
      this.say(`この計画には「${PlannerChart.captionOf(this.ySelect, y)}」がありません`);
      return;
    }
    const points = answer.rows.filter((r) => r[xi] !== null && r[yi] !== null).map((r) => [r[xi], r[yi]]);
    if (points.length === 0) this.say("この範囲には答えのある行がありません");
    else this.picture.draw(answer.columns[xi], answer.columns[yi], points);
  }
};
