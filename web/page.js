// SPDX-License-Identifier: MIT
// The page's glue: forwards each event of the form to the module and paints
// what it answers (texts, colours, focus, the fault box, the version box).
// The controls and their order come from the markup written from the form
// description; nothing here knows a place or a caption.
"use strict";
(() => {
  const formElement = document.getElementById("form");
  const frame = document.getElementById("frame");
  const box = document.getElementById("box");
  const boxText = document.getElementById("box-text");
  const fields = new Map();  // field number -> input
  for (const input of formElement.querySelectorAll("input[data-field]")) fields.set(Number(input.dataset.field), input);

  // The form keeps its proportions and fills the viewport's width (up to
  // twice its designed size on a wide screen).
  const designedWidth = formElement.offsetWidth, designedHeight = formElement.offsetHeight;
  function fit() {
    const scale = Math.min(document.documentElement.clientWidth / designedWidth, 2);
    formElement.style.transform = `scale(${scale})`;
    frame.style.width = `${designedWidth * scale}px`;
    frame.style.height = `${designedHeight * scale}px`;
    formElement.dataset.scale = String(scale);
    box.style.zoom = String(scale);  // the boxes at the form's size
  }
  fit();
  window.addEventListener("resize", fit);

  // The decimal mark of the browser's language, as the desktop takes its
  // locale's.
  function decimalMark() {
    try {
      const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === "decimal");
      if (part && part.value.length === 1 && part.value.charCodeAt(0) < 128) return part.value;
    } catch (e) { /* an unknown language: the full stop */ }
    return ".";
  }

  // One box at a time, modal, like the windows' message boxes.
  const pendingBoxes = [];
  function showBox(text) {
    pendingBoxes.push(text);
    if (!box.open) nextBox();
  }
  function nextBox() {
    const text = pendingBoxes.shift();
    if (text === undefined) return;
    boxText.textContent = text;
    box.showModal();
    document.getElementById("box-ok").focus();
  }
  document.getElementById("box-ok").addEventListener("click", () => box.close());
  box.addEventListener("close", nextBox);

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

    function paint(answer) {
      for (const [k, text] of Object.entries(answer.texts || {})) fields.get(Number(k)).value = text;
      if (answer.colours) {
        answer.colours.forEach((colour, i) => {
          const input = fields.get(i + 1);
          input.classList.remove("clWhite", "clSilver");
          input.classList.add(colour);
        });
      }
      if (answer.focus) fields.get(answer.focus).focus();
      if (answer.fault !== undefined) showBox(answer.fault);
      if (answer.notice !== undefined) showBox(answer.notice);
    }

    for (const control of formElement.querySelectorAll("[data-control]")) {
      const index = Number(control.dataset.control);
      if (control.tagName === "BUTTON") {
        control.addEventListener("click", () => paint(call("web_control", index)));
      } else if (control.tagName === "INPUT") {
        const k = Number(control.dataset.field);
        // A tap on the field that already is the keypad's target opens the
        // phone's own keyboard; every other tap leaves the on-screen keypad.
        control.addEventListener("pointerdown", () => {
          control.inputMode = document.activeElement === control ? "decimal" : "none";
        });
        control.addEventListener("blur", () => { control.inputMode = "none"; });
        control.addEventListener("click", () => paint(call("web_control", index)));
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
      [args.join("\n"), mark.charCodeAt(0)])), showBox, decimalMark);

    paint(call("web_start", decimalMark().charCodeAt(0)));
    fields.get(1).focus();
    performance.mark("tavoline32-ready");
    document.documentElement.dataset.ready = "true";
  });
})();
