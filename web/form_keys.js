// SPDX-License-Identifier: MIT
// The form's events, each forwarded to the module by its control's number
// (`call(name, ...args)`: the module's answer) and its answer painted: a
// button's click, a field's tap, text and Enter; the arrow keys along the
// tab order from a button; the phone's own keyboard on a second tap.
"use strict";
window.FormKeys = {
  // While a button has the focus the arrow keys move it along the tab
  // order, as in the windows: Left and Up back, Right and Down on.
  arrowSteps: { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 },

  bind(form, call, answers) {
    const tabOrder = [...form.querySelectorAll("[tabindex]")].sort((a, b) => a.tabIndex - b.tabIndex);
    // The field a tap has made the keypad's target; focus that came by
    // itself (at the start, after all clear, the Enter ring) is no tap.
    const tapped = { field: null };
    for (const control of form.querySelectorAll("[data-control]")) {
      const index = Number(control.dataset.control);
      if (control.tagName === "BUTTON") FormKeys.bindButton(control, index, call, answers, tabOrder);
      else if (control.tagName === "INPUT") FormKeys.bindField(control, index, call, answers, tapped);
    }
  },

  bindButton(control, index, call, answers, tabOrder) {
    const k = Number(control.dataset.computes || 0);
    control.addEventListener("click", () => {
      const answer = call("web_control", index);
      answers.paint(answer);
      if (k) answers.computed(k, answer);
    });
    control.addEventListener("keydown", (event) => {
      const step = FormKeys.arrowSteps[event.key];
      if (!step || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      const next = tabOrder[(tabOrder.indexOf(control) + step + tabOrder.length) % tabOrder.length];
      if (next.tagName === "INPUT") FormAnswers.focusField(next);
      else next.focus();
    });
  },

  // The phone's own keyboard comes with a second tap on the field that a
  // tap has made the keypad's target.
  bindField(control, index, call, answers, tapped) {
    const k = Number(control.dataset.field);
    control.addEventListener("pointerdown", () => {
      control.inputMode = tapped.field === control && document.activeElement === control ? "decimal" : "none";
    });
    control.addEventListener("blur", () => {
      control.inputMode = "none";
      if (tapped.field === control) tapped.field = null;
    });
    control.addEventListener("click", () => {
      answers.paint(call("web_control", index));
      tapped.field = control;
    });
    control.addEventListener("input", () => answers.paint(call("web_set_text", k, control.value)));
    control.addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        answers.paint(call("web_key", index, 13));
      }
    });
  },
};
