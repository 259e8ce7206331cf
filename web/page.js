// SPDX-License-Identifier: MIT
// The page's start: once the module runs, the form's events go to it and
// its answers are painted (form_keys.js, form_answers.js), the planner
// starts (planner_form.js), and the first answer sets the fields. Nothing
// here knows a place or a caption: they come from the markup written from
// the form description.
"use strict";
(() => {
  const byId = (id) => document.getElementById(id);
  const boxes = new MessageBox(byId("box"));
  const markCode = () => DecimalMark.ofBrowser().charCodeAt(0);

  // rollcalc --batch on bytes (or a text), for the tests and the curious:
  // the same code as the command-line tool's; the output's bytes.
  function batchOf(module) {
    return (input, batchMark = ".") => {
      module.FS.writeFile("/batch-in.tsv", input);
      const status = module.ccall("web_batch", "number", ["string", "string", "number"],
        ["/batch-in.tsv", "/batch-out.tsv", batchMark.charCodeAt(0)]);
      const output = module.FS.readFile("/batch-out.tsv");
      module.FS.unlink("/batch-in.tsv");
      module.FS.unlink("/batch-out.tsv");
      return { status, output };
    };
  }

  ModuleStart.afterFirstPaint(byId("module-source")).then((module) => {
    const call = (name, ...args) => JSON.parse(module.ccall(name, "string",
      args.map((a) => (typeof a === "string" ? "string" : "number")), args));
    const answers = new FormAnswers(byId("form"), boxes, byId("announce"), byId("roll-picture"));
    FormKeys.bind(byId("form"), call, answers);
    window.rollcalcBatch = batchOf(module);
    // The planner's questions: rollcalc's named arguments, one a line.
    PlannerForm.start(byId("planner"), (name, args) => JSON.parse(module.ccall(name, "string", ["string", "number"],
      [args.join("\n"), markCode()])), (text) => boxes.showFault(text));

    answers.paint(call("web_start", markCode()));
    answers.fields.get(1).focus();
    performance.mark("tavoline32-ready");
    document.documentElement.dataset.ready = "true";
  });
})();
