#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times rollcalc --batch on generated input and prints lines per second.
# usage: rollcalc_batch.sh ROLLCALC [LINES]   (LINES defaults to 2000000)
set -euo pipefail

rollcalc=${1:?usage: $0 ROLLCALC [LINES]}
lines=${2:-2000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The input of a production batch: see batch_input.awk.
awk -v n="$lines" -f "$(dirname "$0")/batch_input.awk" >"$work/in.txt"

# Wall time and CPU time (user + system) of the one run; on a busy machine
# the CPU figure is the one that tells the program's own speed.
TIMEFORMAT='%R %U %S'
times=$( { time "$rollcalc" --batch <"$work/in.txt" >"$work/out.txt"; } 2>&1 )

got=$(wc -l <"$work/out.txt")
[ "$got" -eq "$lines" ] || { echo "rollcalc wrote $got lines for $lines" >&2; exit 1; }
read -r real user sys <<<"$times"
awk -v n="$lines" -v r="$real" -v u="$user" -v s="$sys" 'BEGIN {
  printf "rollcalc --batch: %d lines, %.3f s wall: %.0f lines/s; %.3f s CPU: %.0f lines/s\n",
         n, r, n / r, u + s, n / (u + s)
}'
