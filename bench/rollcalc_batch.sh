#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times rollcalc --batch on generated input and prints lines per second.
# usage: rollcalc_batch.sh ROLLCALC [LINES]   (LINES defaults to 2000000)
set -euo pipefail

rollcalc=${1:?usage: $0 ROLLCALC [LINES]}
lines=${2:-2000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Mostly valid requests for all four targets with varying inputs, and a few
# impossible ones, texts that are no numbers and malformed lines, as a
# production batch would have them.
awk -v n="$lines" 'BEGIN {
  for (i = 0; i < n; i++) {
    k = i % 100; j = (i * 7) % 1000
    if (k == 97)      printf "2\t100\t25\t3000\n"
    else if (k == 98) printf "1\tabc\t25\t3000\n"
    else if (k == 99) printf "1\t76\t25\n"
    else if (k % 4 == 0) printf "1\t%d\t25\t%d\n", 76 + j % 50, 3000 + j
    else if (k % 4 == 1) printf "2\t318.%02d\t25\t%d\n", j % 100, 3000 + j
    else if (k % 4 == 2) printf "3\t318.23\t%d.5\t%d\n", 70 + j % 10, 1000 + j
    else                 printf "length\t%d.25\t76\t%d\r\n", 300 + j % 100, 20 + j % 10
  }
}' >"$work/in.txt"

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
