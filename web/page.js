// SPDX-License-Identifier: MIT
// The page's glue: forwards each event of the form to the module and paints
// what it answers (texts, colours, focus, the fault box, the version box).
// The controls and their order come from the markup written from the form
// description; nothing here knows a place or a caption.
"use strict";
(() => {
  const formElement = document.getElementById("form");
  const box = document.getElementById("box");
  const boxText = document.getElementById("box-text");
  const fields = new Map();  // field number -> input
  for (const input of formElement.querySelectorAll("input[data-field]")) fields.set(Number(input.dataset.field), input);

  // The decimal mark of the browser's language, as the desktop takes its
  // locale's.
  function decimalMark() {
    try {
      const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === "decimal");
      if (part && part.value.length === 1 && part.value.charCodeAt(0) < 128) return part.value;
    } catch (e) { /* an unknown language: the full stop */ }
    return ".";
  }

  // One box at a time, modal, like the windows' message boxes: the fault
  // box with the stop icon, the version box without; Tab stays in the box.
  const pendingBoxes = [];
  const boxOk = document.getElementById("box-ok");
  const stopIcon = document.getElementById("box-stop");
  function showBox(text, fault = false) {
    pendingBoxes.push({ text, fault });
    if (!box.open) nextBox();
  }
  function showFault(text) { showBox(text, true); }
  function nextBox() {
    const next = pendingBoxes.shift();
    if (next === undefined) return;
    boxText.textContent = next.text;
    stopIcon.toggleAttribute("hidden", !next.fault);
    box.showModal();
    boxOk.focus();
  }
  boxOk.addEventListener("click", () => box.close());
  box.addEventListener("close", nextBox);
  box.addEventListener("keydown", (event) => {
    if (event.key !== "Tab") return;
    const inside = [...box.querySelectorAll("button, input, select, [tabindex]")].filter((e) => !e.disabled);
    const at = inside.indexOf(document.activeElement);
    const step = event.shiftKey ? inside.length - 1 : 1;
    event.preventDefault();
    inside[(at + step + inside.length) % inside.length].focus();
  });

  // The module starts after the page's first contentful paint, as the
  // browser reports it: its text waits in the page unrun until then, so
  // that its compiling (the main thread's longest task) does not hold the
  // first picture back (bench/web_page.py). A browser that reports no
  // paints starts it two frames on; a page never shown, in two seconds.
  function startModule() {
    const source = document.getElementById("module-source");
    const script = document.createElement("script");
    script.textContent = source.textContent;
    source.remove();
    document.body.appendChild(script);
    return createCalculatorModule();
  }
  const painted = new Promise((resolve) => {
    const start = () => setTimeout(resolve, 0);
    const seen = () => performance.getEntriesByName("first-contentful-paint").length > 0;
    setTimeout(start, 2000);
    if (seen()) return start();
    try {
      const observer = new PerformanceObserver(() => {
        if (seen()) {
          observer.disconnect();
          start();
        }
      });
      observer.observe({ type: "paint", buffered: true });
    } catch (e) {
      requestAnimationFrame(() => requestAnimationFrame(start));
    }
  });

  painted.then(startModule).then((module) => {
    const call = (name, ...args) => JSON.parse(module.ccall(name, "string",
      args.map((a) => (typeof a === "string" ? "string" : "number")), args));

    // A field that takes the focus other than by a click selects its whole
    // text, so that typing replaces it (the Enter ring, all clear, the
    // arrow keys; Tab does so by itself).
    function focusField(input) {
      input.focus();
      input.select();
    }

    function paint(answer) {
      for (const [k, text] of Object.entries(answer.texts || {})) fields.get(Number(k)).value = text;
      if (answer.colours) {
        answer.colours.forEach((colour, i) => {
          const input = fields.get(i + 1);
          input.classList.remove("clWhite", "clSilver");
          input.classList.add(colour);
        });
      }
      // The names that depend on the locale (the decimal point key's: the mark it types).
      for (const [index, name] of Object.entries(answer.names || {})) {
        formElement.querySelector(`[data-control="${Number(index)}"]`).setAttribute("aria-label", name);
      }
      if (answer.focus) focusField(fields.get(answer.focus));
      if (answer.fault !== undefined) showFault(answer.fault);
      if (answer.notice !== undefined) showBox(answer.notice);
    }

    // A compute's result (or 数値不正) for a screen reader, and the roll's
    // picture from the four fields as they now stand.
    const announcer = document.getElementById("announce");
    const picture = new window.RollPicture(document.getElementById("roll-picture"),
      [...formElement.querySelectorAll("[data-computes]")].map((b) => [Number(b.dataset.computes), b.textContent]));
    function computed(k, answer) {
      const field = fields.get(k);
      if (answer.texts && k in answer.texts) announcer.textContent = `${field.getAttribute("aria-label")} ${field.value}`;
      picture.draw(new Map([...fields].map(([n, input]) => [n, input.value])), decimalMark());
    }

    // While a button has the focus the arrow keys move it along the tab
    // order, as in the windows: Left and Up back, Right and Down on.
    const tabOrder = [...formElement.querySelectorAll("[tabindex]")].sort((a, b) => a.tabIndex - b.tabIndex);
    const arrowSteps = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 };

    // The phone's own keyboard comes with a second tap on the field that a
    // tap has made the keypad's target; focus that came by itself (at the
    // start, after all clear, the Enter ring) does not count as a tap.
    let tappedField = null;

    for (const control of formElement.querySelectorAll("[data-control]")) {
      const index = Number(control.dataset.control);
      if (control.tagName === "BUTTON") {
        const k = Number(control.dataset.computes || 0);
        control.addEventListener("click", () => {
          const answer = call("web_control", index);
          paint(answer);
          if (k) computed(k, answer);
        });
        control.addEventListener("keydown", (event) => {
          const step = arrowSteps[event.key];
          if (!step || event.altKey || event.ctrlKey || event.metaKey) return;
          event.preventDefault();
          const next = tabOrder[(tabOrder.indexOf(control) + step + tabOrder.length) % tabOrder.length];
          if (next.tagName === "INPUT") focusField(next);
          else next.focus();
        });
      } else if (control.tagName === "INPUT") {
        const k = Number(control.dataset.field);
        control.addEventListener("pointerdown", () => {
          control.inputMode = tappedField === control && document.activeElement === control ? "decimal" : "none";
        });
        control.addEventListener("blur", () => {
          control.inputMode = "none";
          if (tappedField === control) tappedField = null;
        });
        control.addEventListener("click", () => {
          paint(call("web_control", index));
          tappedField = control;
        });
        control.addEventListener("input", () => paint(call("web_set_text", k, control.value)));
        control.addEventListener("keydown", (event) => {
          if (event.key === "Enter") {
            event.preventDefault();
            paint(call("web_key", index, 13));
          }
        });
      }
    }

    // rollcalc --batch on bytes (or a text), for the tests and the curious:
    // the same code as the command-line tool's; the output's bytes.
    window.rollcalcBatch = (input, mark = ".") => {
      module.FS.writeFile("/batch-in.tsv", input);
      const status = module.ccall("web_batch", "number", ["string", "string", "number"],
        ["/batch-in.tsv", "/batch-out.tsv", mark.charCodeAt(0)]);
      const output = module.FS.readFile("/batch-out.tsv");
      module.FS.unlink("/batch-in.tsv");
      module.FS.unlink("/batch-out.tsv");
      return { status, output };
    };

    // The planner (planner.js): rollcalc's named arguments, one a line.
    startPlanner((name, args, mark) => JSON.parse(module.ccall(name, "string", ["string", "number"],
      [args.join("\n"), mark.charCodeAt(0)])), showFault, decimalMark);

    paint(call("web_start", decimalMark().charCodeAt(0)));
    fields.get(1).focus();
    performance.mark("tavoline32-ready");
    document.documentElement.dataset.ready = "true";
  });
})();
