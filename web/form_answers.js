// SPDX-License-Identifier: MIT
// What the module answers, painted on the form: the fields' texts and
// colours, the names that depend on the locale, the focus, the boxes; after
// a compute, its result (or 数値不正) for a screen reader and the roll's
// picture from the four fields as they now stand. The controls come from
// the markup written from the form description.
"use strict";
window.FormAnswers = class FormAnswers {
  // `form`: the form's element; `boxes`: the MessageBox; `announcer`: the
  // live region; `pictureSvg`: the roll picture's <svg>.
  constructor(form, boxes, announcer, pictureSvg) {
    this.form = form;
    this.boxes = boxes;
    this.announcer = announcer;
    this.fields = new Map();  // field number -> input
    for (const input of form.querySelectorAll("input[data-field]")) this.fields.set(Number(input.dataset.field), input);
    this.picture = new RollPicture(pictureSvg,
      [...form.querySelectorAll("[data-computes]")].map((b) => [Number(b.dataset.computes), b.textContent]));
  }

  // A field that takes the focus other than by a click selects its whole
  // text, so that typing replaces it (the Enter ring, all clear, the arrow
  // keys; Tab does so by itself).
  static focusField(input) {
    input.focus();
    input.select();
  }

  paint(answer) {
    for (const [k, text] of Object.entries(answer.texts || {})) this.fields.get(Number(k)).value = text;
    if (answer.colours) {
      answer.colours.forEach((colour, i) => {
        const input = this.fields.get(i + 1);
        input.classList.remove("clWhite", "clSilver");
        input.classList.add(colour);
      });
    }
    // The names that depend on the locale (the decimal point key's: the mark it types).
    for (const [index, name] of Object.entries(answer.names || {})) {
      this.form.querySelector(`[data-control="${Number(index)}"]`).setAttribute("aria-label", name);
    }
    if (answer.focus) FormAnswers.focusField(this.fields.get(answer.focus));
    if (answer.fault !== undefined) this.boxes.showFault(answer.fault);
    if (answer.notice !== undefined) this.boxes.show(answer.notice);
  }

  // After the compute of field `k` has been painted.
  computed(k, answer) {
    const field = this.fields.get(k);
    if (answer.texts && k in answer.texts) this.announcer.textContent = `${field.getAttribute("aria-label")} ${field.value}`;
    this.picture.draw(new Map([...this.fields].map(([n, input]) => [n, input.value])), DecimalMark.ofBrowser());
  }
};
