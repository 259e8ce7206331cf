// SPDX-License-Identifier: MIT
// The picture of the roll: the core and the film's ring drawn to scale from
// the roll's and the core's diameter, each dimension labelled with its
// field's text, and an accessible name that states the four quantities.
// The quantities' names and units are the compute buttons' captions
// ("巻き外径(mm)"), so the picture holds no name of its own.
"use strict";
window.RollPicture = class RollPicture {
  // `svg`: the empty <svg> to draw into; `captions`: field k -> its compute
  // button's caption.
  constructor(svg, captions) {
    this.svg = svg;
    this.quantities = new Map();
    for (const [k, caption] of captions) {
      const m = /^(.*?)\s*\((.*)\)$/.exec(caption);
      this.quantities.set(k, m ? { name: m[1], unit: m[2] } : { name: caption, unit: "" });
    }
  }

  // Draws the roll from the four field texts (field k -> text, written with
  // `mark`); hides the picture when the diameters are no roll.
  draw(texts, mark) {
    const number = (text) => {
      const t = text.trim();
      if (!/^[0-9]*[.,]?[0-9]*$/.test(t) || (mark !== "." && t.includes(".")) || (mark !== "," && t.includes(",")))
        return NaN;
      return Number(t.replace(mark, "."));
    };
    const diameter = number(texts.get(1)), core = number(texts.get(2));
    const svg = this.svg;
    while (svg.firstChild) svg.firstChild.remove();
    if (!(diameter > 0 && core > 0 && core < diameter)) {
      svg.setAttribute("hidden", "");
      svg.removeAttribute("aria-label");
      return;
    }
    const label = (k) => {
      const q = this.quantities.get(k);
      return `${q.name} ${texts.get(k)}${q.unit ? ` ${q.unit}` : ""}`;
    };
    const width = 320, height = 306, cx = width / 2, cy = 136, outer = 100, inner = (outer * core) / diameter;
    const add = (tag, attributes, text) => {
      const e = document.createElementNS("http://www.w3.org/2000/svg", tag);
      for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, String(value));
      if (text !== undefined) e.textContent = text;
      svg.appendChild(e);
      return e;
    };
    svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
    // The film's ring with a few of its wraps, then the core's tube.
    add("circle", { cx, cy, r: outer, class: "film", "data-part": "roll" });
    for (let i = 1; i < 5; i++) {
      add("circle", { cx, cy, r: inner + ((outer - inner) * i) / 5, class: "wrap" });
    }
    add("circle", { cx, cy, r: inner, class: "core", "data-part": "core" });
    add("circle", { cx, cy, r: inner * 0.75, class: "bore" });
    // The dimensions: the roll's above it, the core's through its centre.
    const dimension = (y, half) => {
      add("line", { x1: cx - half, y1: y, x2: cx + half, y2: y, class: "dimension" });
      for (const x of [cx - half, cx + half]) add("line", { x1: x, y1: y - 5, x2: x, y2: y + 5, class: "dimension" });
    };
    dimension(cy - outer - 10, outer);
    dimension(cy, inner);
    add("text", { x: cx, y: cy - outer - 18, class: "label" }, label(1));
    add("text", { x: cx, y: cy + outer + 22, class: "label" }, label(2));
    add("text", { x: cx, y: cy + outer + 42, class: "label" }, label(3));
    add("text", { x: cx, y: cy + outer + 62, class: "label" }, label(4));
    svg.setAttribute("aria-label", [1, 2, 3, 4].map(label).join("、"));
    svg.removeAttribute("hidden");
  }
};
