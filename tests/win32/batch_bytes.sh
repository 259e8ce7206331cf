#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# rollcalc.exe's batch output byte for byte against the Linux rollcalc's on
# the same generated input. Usage: batch_bytes.sh LINES ROLLCALC ROLLCALC.EXE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
lines=$1 linux=$2 exe=$3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
awk -v n="$lines" -f "$here/../../bench/batch_input.awk" > "$work/in.txt"
"$linux" --batch < "$work/in.txt" > "$work/linux.txt"
"$here/../../scripts/wine-run" "$exe" --batch < "$work/in.txt" > "$work/windows.txt"
cmp "$work/linux.txt" "$work/windows.txt"
echo "rollcalc.exe: batch output of $lines lines identical to the Linux build's"
