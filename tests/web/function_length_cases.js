// SPDX-License-Identifier: MIT
// The function length check against a table of small scripts: each kind of
// function over the limit is found and named where it starts, one at the
// limit passes, a long function inside another is found as well, and a
// script that does not parse is an error, never a pass.
//   node function_length_cases.js
"use strict";
const assert = require("assert");
const { longFunctions } = require("./function_length.js");

const LIMIT = 60;
// A body of `n` lines in all, the opening and the closing line included.
const body = (n) => `{\n${"  step();\n".repeat(n - 2)}}`;

const cases = [
  ["a declared function at the limit", `function f() ${body(60)}`, []],
  ["a declared function over it", `function f() ${body(61)}`, [["f", 1, 61]]],
  ["an arrow given to a const", `"use strict";\nconst draw = () => ${body(61)};`, [["draw", 2, 61]]],
  ["a function expression given to a property", `window.start = function () ${body(62)};`, [["window.start", 1, 62]]],
  ["a class method", `class A {\n  paint() ${body(61)}\n}`, [["paint", 2, 61]]],
  ["a class field's arrow", `class A {\n  pick = () => ${body(61)};\n}`, [["pick", 2, 61]]],
  ["an object's method", `const o = {\n  show(x) ${body(61)},\n};`, [["show", 2, 61]]],
  ["a callback", `list.forEach((x) => ${body(61)});`, [["(anonymous)", 1, 61]]],
  ["a script wrapped in one closure", `(() => {\n  const a = 1;\n${"  a;\n".repeat(60)}})();`, [["(anonymous)", 1, 63]]],
  ["a long function inside a long one",
    `function outer() {\n  function inner() ${body(61)}\n}`, [["outer", 1, 63], ["inner", 2, 61]]],
  ["short functions side by side", `function a() ${body(40)}\nfunction b() ${body(40)}`, []],
];

let failures = 0;
for (const [what, source, expected] of cases) {
  const found = longFunctions(source, LIMIT).map((f) => [f.name, f.line, f.lines])
    .sort((a, b) => a[1] - b[1]);
  try {
    assert.deepStrictEqual(found, expected);
  } catch (e) {
    console.error(`FAIL ${what}: found ${JSON.stringify(found)}, expected ${JSON.stringify(expected)}`);
    failures++;
  }
}
// A script that does not parse: an error naming where, not "no long function".
try {
  longFunctions("function f( {\n}", LIMIT);
  console.error("FAIL a script that does not parse passed");
  failures++;
} catch (e) {
  if (!(e instanceof SyntaxError) || !/\(\d+:\d+\)/.test(e.message)) {
    console.error(`FAIL a script that does not parse: ${e}`);
    failures++;
  }
}
console.log(`function length cases: ${failures ? "FAILED" : "passed"}`);
process.exitCode = failures ? 1 : 0;
