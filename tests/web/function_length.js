// SPDX-License-Identifier: MIT
// Every function of the page's scripts stays short: each one (declared, an
// expression, an arrow, a method, a class field's) is measured from its
// first line to its last, with the functions inside it, and each over the
// limit is named with its file and line. The scripts are parsed by acorn
// (Debian's node-acorn, found with NODE_PATH=/usr/share/nodejs).
//   node function_length.js LIMIT FOLDER|FILE...   (a folder: its *.js)
"use strict";
const fs = require("fs");
const path = require("path");

function parser() {
  try {
    return { acorn: require("acorn"), walk: require("acorn-walk") };
  } catch (e) {
    throw new Error(`acorn is missing (Debian's node-acorn, with NODE_PATH=/usr/share/nodejs): ${e.message}`);
  }
}

const FUNCTIONS = new Set(["FunctionDeclaration", "FunctionExpression", "ArrowFunctionExpression"]);

// What a reader calls the function: its own name, or what it is given to.
function nameOf(node, parent, source) {
  if (node.id) return node.id.name;
  const text = (n) => source.slice(n.start, n.end);
  switch (parent && parent.type) {
    case "VariableDeclarator": return text(parent.id);
    case "AssignmentExpression": return text(parent.left);
    case "Property": case "MethodDefinition": case "PropertyDefinition": return text(parent.key);
    default: return "(anonymous)";
  }
}

// The functions of `source` longer than `limit` lines: [{ name, line, lines }].
function longFunctions(source, limit) {
  const { acorn, walk } = parser();
  const tree = acorn.parse(source, { ecmaVersion: "latest", sourceType: "script", locations: true });
  const found = [];
  walk.fullAncestor(tree, (node, _state, ancestors) => {
    if (!FUNCTIONS.has(node.type)) return;
    const lines = node.loc.end.line - node.loc.start.line + 1;
    if (lines > limit) {
      found.push({ name: nameOf(node, ancestors[ancestors.length - 2], source), line: node.loc.start.line, lines });
    }
  });
  return found;
}

function scriptsOf(arg) {
  if (!fs.statSync(arg).isDirectory()) return [arg];
  return fs.readdirSync(arg).filter((name) => name.endsWith(".js")).sort().map((name) => path.join(arg, name));
}

function main(argv) {
  const limit = Number(argv[0]);
  if (!(Number.isInteger(limit) && limit > 0) || argv.length < 2) {
    console.error("usage: node function_length.js LIMIT FOLDER|FILE...");
    return 2;
  }
  const files = argv.slice(1).flatMap(scriptsOf);
  let failed = files.length === 0;
  if (failed) console.error("no scripts found");
  for (const file of files) {
    let found;
    try {
      found = longFunctions(fs.readFileSync(file, "utf8"), limit);
    } catch (e) {
      console.error(`${file}: ${e.message}`);
      failed = true;
      continue;
    }
    for (const f of found) console.error(`${file}:${f.line}: ${f.name} is ${f.lines} lines (at most ${limit})`);
    failed = failed || found.length > 0;
  }
  if (!failed) console.log(`${files.length} scripts, every function within ${limit} lines`);
  return failed ? 1 : 0;
}

module.exports = { longFunctions };
if (require.main === module) process.exitCode = main(process.argv.slice(2));
