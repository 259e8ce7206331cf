#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# node's rollcalc.js --batch byte for byte against the Linux rollcalc's on
# the same generated input. Usage: batch_node.sh LINES ROLLCALC ROLLCALC.JS
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
lines=$1 linux=$2 js=$3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
awk -v n="$lines" -f "$here/../../bench/batch_input.awk" > "$work/in.txt"
LC_ALL=C "$linux" --batch < "$work/in.txt" > "$work/linux.txt"
LC_ALL=C node "$js" --batch < "$work/in.txt" > "$work/node.txt"
cmp "$work/linux.txt" "$work/node.txt"
# The single command and its exit status too.
[ "$(node "$js" 1 76 25 3000)" = 318.23 ]
set +e
node "$js" 4 318.23 76 0 2> "$work/err.txt"
status=$?
set -e
[ "$status" = 3 ] && [ "$(cat "$work/err.txt")" = "0 による浮動小数点数除算." ]
echo "rollcalc.js: batch output of $lines lines identical to the Linux build's"
