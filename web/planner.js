// SPDX-License-Identifier: MIT
// The planner panel: its fields as rollcalc's named arguments (a unit
// other than the base one follows the number, or for an empty quantity
// asks for the answer in it), asked of the module, which answers with
// rollcalc's own record or its refusal; the refusal is shown beside the
// field of the option it names. The captions, units and rules are all the
// module's and the markup's; this paints them. The chart asks the same
// question as a table, one given quantity as a range, and draws one column
// of its rows against it.
"use strict";
// ask(name, args, mark): the module's answer; showFault(text): the fault box;
// decimalMark(): the mark of the browser's language.
function startPlanner(ask, showFault, decimalMark) {
  const panel = document.getElementById("planner");
  const inputs = [...panel.querySelectorAll("input[data-option]")];
  const byId = (id) => document.getElementById(id);
  const unitOf = (option) => panel.querySelector(`select[data-unit-for="${option}"]`);
  const inputOf = (option) => panel.querySelector(`input[data-option="${option}"]`);
  const refusalFor = (option) => panel.querySelector(`[data-refusal-for="${option}"]`);
  const chosenUnit = (option) => {
    const unit = unitOf(option);
    return unit && !unit.selectedOptions[0].dataset.base ? unit.value : "";
  };

  function argumentsOf(replace = {}) {
    const args = [], unitsAsked = [];
    for (const input of inputs) {
      const option = input.dataset.option, chosen = chosenUnit(option);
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

  // --unit is refused for the quantity it names ("'weight' is not
  // computed here"): that quantity's field.
  function fieldOfRefusal(refusal, unitsAsked) {
    if (refusal.option !== "unit") return refusal.option;
    return unitsAsked.find((option) => refusal.message.startsWith(`'${option}'`)) || unitsAsked[0] || "";
  }

  function clearRefusals(within) {
    for (const p of within.querySelectorAll("[data-refusal-for]")) {
      p.textContent = "";
      p.removeAttribute("title");
    }
    for (const input of within.querySelectorAll("[aria-invalid]")) input.removeAttribute("aria-invalid");
  }

  function showRefusal(refusal, unitsAsked) {
    let option = fieldOfRefusal(refusal, unitsAsked);
    if (!refusalFor(option)) option = "";
    // In the page's words; rollcalc's own message in the tooltip.
    refusalFor(option).textContent = refusal.text || refusal.message;
    refusalFor(option).title = refusal.message;
    const input = inputOf(option);
    if (input) input.setAttribute("aria-invalid", "true");
  }

  // The question as a command line to copy: what rollcalc answers the same.
  const quoted = (arg) => (/^[\w.,:=/+-]+$/u.test(arg) ? arg : `'${arg.replace(/'/g, "'\\''")}'`);
  const commandText = byId("plan-command-text");

  const answerPanel = panel.querySelector(".plan-answer");
  function show(answer, unitsAsked, args) {
    clearRefusals(panel.querySelector(".plan-fields"));
    clearRefusals(panel.querySelector(".plan-actions"));
    for (const row of panel.querySelectorAll("tr[data-column]")) row.hidden = true;
    if (answer.refusal) showRefusal(answer.refusal, unitsAsked);
    if (answer.fault !== undefined) showFault(answer.fault);
    for (const cell of answer.record || []) {
      const row = panel.querySelector(`tr[data-column="${cell.column}"]`);
      row.hidden = false;
      row.title = cell.header;
      row.dataset.header = cell.header;
      row.querySelector(".value").textContent = cell.text;
      row.querySelector(".unit").textContent = cell.unit;
      row.classList.toggle("computed", cell.column === answer.target || cell.column === answer.derived);
    }
    const answered = Boolean(answer.record);
    answerPanel.classList.toggle("answered", answered);
    byId("plan-print").hidden = !answered;
    // With the mark its numbers were read with, whatever the locale it is run in.
    commandText.textContent = args && args.length
      ? ["rollcalc", ...args, "--mark", decimalMark()].map(quoted).join(" ") : "";
    if (answered) byId("plan-record").scrollIntoView({ block: "nearest" });
  }

  function compute() {
    const { args, unitsAsked } = argumentsOf();
    show(ask("web_plan", args, decimalMark()), unitsAsked, args);
  }
  byId("plan-compute").addEventListener("click", compute);
  for (const input of inputs) {
    input.addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        compute();
      }
    });
  }
  byId("plan-clear").addEventListener("click", () => {
    for (const input of inputs) input.value = "";
    for (const select of panel.querySelectorAll("select.unit")) select.selectedIndex = 0;
    showMaterial();
    show({}, [], []);
    clearChart(true);
  });
  byId("plan-print").addEventListener("click", () => window.print());
  byId("plan-copy").addEventListener("click", () => {
    const text = commandText.textContent;
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => selectCommand());
    else selectCommand();
  });
  function selectCommand() {
    window.getSelection().selectAllChildren(commandText);
  }

  // A film's name in the density field: its density beside it.
  const materials = new Map([...document.querySelectorAll("#plan-materials option")]
    .map((o) => [o.value.toUpperCase(), o]));
  const densityInput = panel.querySelector("input[list]");
  const hint = panel.querySelector("[data-material-for]");
  function showMaterial() {
    const m = materials.get(densityInput.value.trim().toUpperCase());
    hint.textContent = m ? `${m.value}：${m.dataset.density.replace(".", decimalMark())} ${m.dataset.unit}` : "";
  }
  densityInput.addEventListener("input", showMaterial);

  const clearChart = startChart();

  // Starts the chart's controls; returns what empties it (with its range).
  function startChart() {
    const chartPanel = panel.querySelector(".plan-chart");
    const place = byId("plan-chart"), readout = byId("chart-readout");
    const rangeInputs = ["chart-from", "chart-to", "chart-step"].map(byId);
    const captionOf = (select, value) => [...select.options].find((o) => o.value === value).textContent;
    const numberOf = (text) => (text === null ? NaN : Number(text.replace(decimalMark(), ".")));
    const textOf = (value) => String(Number(value.toPrecision(12))).replace(".", decimalMark());

    // A range left empty: from the core (for the roll) or one step to the
    // field's value, in about 20 steps of a round size.
    function roundStep(span) {
      const power = 10 ** Math.floor(Math.log10(span / 20));
      return [1, 2, 5, 10].map((f) => f * power).find((s) => span / s <= 25);
    }
    function fillRange(x) {
      if (rangeInputs.some((i) => i.value.trim() !== "")) return;
      const to = numberOf(inputOf(x).value.trim() || null);
      if (!(to > 0)) return;
      const core = numberOf(inputOf("core").value.trim() || null);
      const start = x === "roll" && core > 0 && core < to ? core : 0;
      const step = roundStep(to - start);
      const from = start > 0 ? start : step;
      rangeInputs[0].value = textOf(from);
      rangeInputs[1].value = textOf(to);
      rangeInputs[2].value = textOf(step);
    }

    function clear(withRange) {
      clearRefusals(chartPanel);
      place.replaceChildren();
      readout.textContent = "";
      if (withRange) for (const input of rangeInputs) input.value = "";
    }

    byId("chart-draw").addEventListener("click", () => {
      const x = byId("chart-x").value, y = byId("chart-y").value;
      clear(false);
      fillRange(x);
      const [from, to, step] = rangeInputs.map((i) => i.value.trim());
      if (!from || !to || !step) {
        refusalFor("chart").textContent = inputOf(x).value.trim()
          ? "範囲（から・まで・刻み）を入れてください"
          : `${captionOf(byId("chart-x"), x)}が空です。範囲（から・まで・刻み）を入れてください`;
        return;
      }
      const { args, unitsAsked } = argumentsOf({ [x]: `${from}:${to}:${step}` });
      const answer = ask("web_plan_table", ["table", ...args], decimalMark());
      if (answer.fault !== undefined) showFault(answer.fault);
      if (answer.refusal) {
        // A refusal of the range stands under the chart; any other under its field.
        const option = fieldOfRefusal(answer.refusal, unitsAsked);
        if (option === x || option === "chart" || !refusalFor(option)) {
          refusalFor("chart").textContent = answer.refusal.text || answer.refusal.message;
        } else {
          showRefusal(answer.refusal, unitsAsked);
        }
        return;
      }
      if (!answer.rows) return;
      const xColumn = x === "weight" ? "gross" : x;  // the weight given is the gross column
      const xi = answer.columns.findIndex((c) => c.column === xColumn);
      const yi = answer.columns.findIndex((c) => c.column === y);
      if (yi < 0) {
        refusalFor("chart").textContent = `この計画には「${captionOf(byId("chart-y"), y)}」がありません`;
        return;
      }
      draw(answer.columns[xi], answer.columns[yi],
        answer.rows.filter((r) => r[xi] !== null && r[yi] !== null).map((r) => [r[xi], r[yi]]));
    });

    const SVG = "http://www.w3.org/2000/svg";
    function element(name, attributes, text) {
      const e = document.createElementNS(SVG, name);
      for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
      if (text !== undefined) e.textContent = text;
      return e;
    }
    function ticks(low, high) {
      if (high <= low) return [low];
      const power = 10 ** Math.floor(Math.log10((high - low) / 4));
      const step = [1, 2, 5, 10].map((f) => f * power).find((s) => (high - low) / s <= 6);
      const out = [];
      for (let t = Math.ceil(low / step) * step; t <= high + step * 1e-9; t += step) out.push(t);
      return out;
    }
    const withUnit = (column) => (column.unit ? `${column.caption}（${column.unit}）` : column.caption);

    // The rows' texts are the exact figures; the numbers only place them.
    function draw(xColumn, yColumn, points) {
      if (points.length === 0) {
        refusalFor("chart").textContent = "この範囲には答えのある行がありません";
        return;
      }
      // Drawn at the width it is shown at, so that its text reads at 12 px.
      const W = Math.round(Math.max(300, Math.min(720, place.clientWidth || 640)));
      const H = Math.round(Math.max(220, W / 2)), left = 64, right = 16, top = 20, bottom = 44;
      const xs = points.map((p) => numberOf(p[0])), ys = points.map((p) => numberOf(p[1]));
      const x0 = Math.min(...xs), x1 = Math.max(...xs);
      const y0 = Math.min(0, ...ys), y1 = Math.max(...ys);
      const px = (v) => left + (x1 > x0 ? (v - x0) / (x1 - x0) : 0.5) * (W - left - right);
      const py = (v) => H - bottom - (y1 > y0 ? (v - y0) / (y1 - y0) : 0.5) * (H - top - bottom);
      const svg = element("svg", { viewBox: `0 0 ${W} ${H}`, role: "img", tabindex: "0", class: "chart",
        "aria-label": `グラフ：横軸 ${withUnit(xColumn)} ${points[0][0]}～${points[points.length - 1][0]}、` +
          `縦軸 ${withUnit(yColumn)}、${points.length}点` });
      svg.append(element("line", { x1: left, y1: H - bottom, x2: W - right, y2: H - bottom, class: "axis" }));
      svg.append(element("line", { x1: left, y1: top, x2: left, y2: H - bottom, class: "axis" }));
      for (const t of ticks(x0, x1)) {
        svg.append(element("line", { x1: px(t), y1: H - bottom, x2: px(t), y2: H - bottom + 4, class: "axis" }));
        svg.append(element("text", { x: px(t), y: H - bottom + 16, "text-anchor": "middle" }, textOf(t)));
      }
      for (const t of ticks(y0, y1)) {
        svg.append(element("line", { x1: left, y1: py(t), x2: W - right, y2: py(t), class: "grid" }));
        svg.append(element("text", { x: left - 6, y: py(t) + 4, "text-anchor": "end" }, textOf(t)));
      }
      svg.append(element("text", { x: (left + W - right) / 2, y: H - 8, "text-anchor": "middle", class: "title" },
        withUnit(xColumn)));
      svg.append(element("text", { x: left, y: top - 4, class: "title" }, withUnit(yColumn)));
      svg.append(element("polyline", { class: "line", points: points.map((p, i) => `${px(xs[i])},${py(ys[i])}`).join(" ") }));
      const say = (i) => `${xColumn.caption} ${points[i][0]} ${xColumn.unit}：${yColumn.caption} ${points[i][1]} ${yColumn.unit}`;
      points.forEach((p, i) => {
        const dot = element("circle", { cx: px(xs[i]), cy: py(ys[i]), r: points.length > 60 ? 1.5 : 3, class: "point" });
        dot.append(element("title", {}, say(i)));
        svg.append(dot);
      });
      const marker = element("circle", { r: 6, class: "marker", visibility: "hidden" });
      const guide = element("line", { y1: top, y2: H - bottom, class: "guide", visibility: "hidden" });
      svg.append(guide, marker);
      let current = -1;
      function pick(i) {
        current = Math.max(0, Math.min(points.length - 1, i));
        for (const [e, attrs] of [[marker, { cx: px(xs[current]), cy: py(ys[current]) }],
          [guide, { x1: px(xs[current]), x2: px(xs[current]) }]]) {
          for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
          e.setAttribute("visibility", "visible");
        }
        readout.textContent = say(current);
      }
      // The point nearest the pointer across: a finger needs no aim at a dot.
      function nearest(event) {
        const box = svg.getBoundingClientRect();
        const at = ((event.clientX - box.left) / box.width) * W;
        let best = 0;
        xs.forEach((v, i) => { if (Math.abs(px(v) - at) < Math.abs(px(xs[best]) - at)) best = i; });
        pick(best);
      }
      svg.addEventListener("pointermove", nearest);
      svg.addEventListener("pointerdown", nearest);
      svg.addEventListener("keydown", (event) => {
        const move = { ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1 }[event.key];
        if (move) {
          event.preventDefault();
          pick(current < 0 ? 0 : current + move);
        }
      });
      place.replaceChildren(svg);
    }
    return clear;
  }

  // For the tests and the curious: the question as rollcalc's arguments.
  window.plannerArguments = () => argumentsOf().args;
}
