// SPDX-License-Identifier: MIT
// The chart's picture: rows of a table drawn as points of one column
// against another, with axes, round ticks and each column's caption; the
// row under the finger, the pointer or the arrow keys is said in the
// readout with its exact figures. The rows' texts are the exact figures;
// their numbers only place them.
"use strict";
window.ChartPicture = class ChartPicture {
  // `place`: where the <svg> goes; `readout`: where a row's figures are said.
  constructor(place, readout) {
    this.place = place;
    this.readout = readout;
  }

  // Numbers as the planner's fields hold them, in the browser's mark.
  static numberOf(text) {
    return text === null ? NaN : Number(text.replace(DecimalMark.ofBrowser(), "."));
  }

  static textOf(value) {
    return String(Number(value.toPrecision(12))).replace(".", DecimalMark.ofBrowser());
  }

  static withUnit(column) {
    return column.unit ? `${column.caption}（${column.unit}）` : column.caption;
  }

  // Round steps from `low` to `high`, four to six of them.
  static ticks(low, high) {
    if (high <= low) return [low];
    const power = 10 ** Math.floor(Math.log10((high - low) / 4));
    const step = [1, 2, 5, 10].map((f) => f * power).find((s) => (high - low) / s <= 6);
    const out = [];
    for (let t = Math.ceil(low / step) * step; t <= high + step * 1e-9; t += step) out.push(t);
    return out;
  }

  static element(name, attributes, text) {
    const e = document.createElementNS("http://www.w3.org/2000/svg", name);
    for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
    if (text !== undefined) e.textContent = text;
    return e;
  }

  clear() {
    this.place.replaceChildren();
    this.readout.textContent = "";
  }

  // `xColumn`, `yColumn`: the table's columns ({ caption, unit }); `points`:
  // [x text, y text] of each row, at least one.
  draw(xColumn, yColumn, points) {
    const f = this.frame(points);
    const svg = ChartPicture.element("svg", { viewBox: `0 0 ${f.W} ${f.H}`, role: "img", tabindex: "0", class: "chart",
      "aria-label": `グラフ：横軸 ${ChartPicture.withUnit(xColumn)} ${points[0][0]}～${points[points.length - 1][0]}、` +
        `縦軸 ${ChartPicture.withUnit(yColumn)}、${points.length}点` });
    ChartPicture.axes(svg, f, xColumn, yColumn);
    const say = (i) => `${xColumn.caption} ${points[i][0]} ${xColumn.unit}：${yColumn.caption} ${points[i][1]} ${yColumn.unit}`;
    points.forEach((p, i) => {
      const dot = ChartPicture.element("circle",
        { cx: f.px(f.xs[i]), cy: f.py(f.ys[i]), r: points.length > 60 ? 1.5 : 3, class: "point" });
      dot.append(ChartPicture.element("title", {}, say(i)));
      svg.append(dot);
    });
    this.follow(svg, f, say);
    this.place.replaceChildren(svg);
  }

  // The picture's size and how a row's numbers are placed in it. Drawn at
  // the width it is shown at, so that its text reads at 12 px.
  frame(points) {
    const W = Math.round(Math.max(300, Math.min(720, this.place.clientWidth || 640)));
    const f = { W, H: Math.round(Math.max(220, W / 2)), left: 64, right: 16, top: 20, bottom: 44 };
    f.xs = points.map((p) => ChartPicture.numberOf(p[0]));
    f.ys = points.map((p) => ChartPicture.numberOf(p[1]));
    f.x0 = Math.min(...f.xs);
    f.x1 = Math.max(...f.xs);
    f.y0 = Math.min(0, ...f.ys);
    f.y1 = Math.max(...f.ys);
    f.px = (v) => f.left + (f.x1 > f.x0 ? (v - f.x0) / (f.x1 - f.x0) : 0.5) * (f.W - f.left - f.right);
    f.py = (v) => f.H - f.bottom - (f.y1 > f.y0 ? (v - f.y0) / (f.y1 - f.y0) : 0.5) * (f.H - f.top - f.bottom);
    return f;
  }

  static axes(svg, f, xColumn, yColumn) {
    const e = ChartPicture.element, { W, H, left, right, top, bottom, px, py } = f;
    svg.append(e("line", { x1: left, y1: H - bottom, x2: W - right, y2: H - bottom, class: "axis" }));
    svg.append(e("line", { x1: left, y1: top, x2: left, y2: H - bottom, class: "axis" }));
    for (const t of ChartPicture.ticks(f.x0, f.x1)) {
      svg.append(e("line", { x1: px(t), y1: H - bottom, x2: px(t), y2: H - bottom + 4, class: "axis" }));
      svg.append(e("text", { x: px(t), y: H - bottom + 16, "text-anchor": "middle" }, ChartPicture.textOf(t)));
    }
    for (const t of ChartPicture.ticks(f.y0, f.y1)) {
      svg.append(e("line", { x1: left, y1: py(t), x2: W - right, y2: py(t), class: "grid" }));
      svg.append(e("text", { x: left - 6, y: py(t) + 4, "text-anchor": "end" }, ChartPicture.textOf(t)));
    }
    svg.append(e("text", { x: (left + W - right) / 2, y: H - 8, "text-anchor": "middle", class: "title" },
      ChartPicture.withUnit(xColumn)));
    svg.append(e("text", { x: left, y: top - 4, class: "title" }, ChartPicture.withUnit(yColumn)));
    svg.append(e("polyline", { class: "line", points: f.xs.map((x, i) => `${px(x)},${py(f.ys[i])}`).join(" ") }));
  }

  // The row picked by the pointer (the nearest across: a finger needs no
  // aim at a dot) or the arrow keys: marked, and said in the readout.
  follow(svg, f, say) {
    const marker = ChartPicture.element("circle", { r: 6, class: "marker", visibility: "hidden" });
    const guide = ChartPicture.element("line", { y1: f.top, y2: f.H - f.bottom, class: "guide", visibility: "hidden" });
    svg.append(guide, marker);
    let current = -1;
    const pick = (i) => {
      current = Math.max(0, Math.min(f.xs.length - 1, i));
      for (const [e, attrs] of [[marker, { cx: f.px(f.xs[current]), cy: f.py(f.ys[current]) }],
        [guide, { x1: f.px(f.xs[current]), x2: f.px(f.xs[current]) }]]) {
        for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
        e.setAttribute("visibility", "visible");
      }
      this.readout.textContent = say(current);
    };
    const nearest = (event) => {
      const box = svg.getBoundingClientRect();
      const at = ((event.clientX - box.left) / box.width) * f.W;
      let best = 0;
      f.xs.forEach((v, i) => { if (Math.abs(f.px(v) - at) < Math.abs(f.px(f.xs[best]) - at)) best = i; });
      pick(best);
    };
    svg.addEventListener("pointermove", nearest);
    svg.addEventListener("pointerdown", nearest);
    svg.addEventListener("keydown", (event) => {
      const move = { ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1 }[event.key];
      if (move) {
        event.preventDefault();
        pick(current < 0 ? 0 : current + move);
      }
    });
  }
};
