#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# rollcalc --batch with the x87 backend and with the software one, side by
# side on the same input: lines per second of each (the best CPU time of
# three alternating runs), the ratio, and that their outputs are the same
# bytes.
# usage: backend_ratio.sh X87_ROLLCALC SOFT_ROLLCALC [LINES]   (LINES defaults to 2000000)
set -euo pipefail

x87=${1:?usage: $0 X87_ROLLCALC SOFT_ROLLCALC [LINES]}
soft=${2:?usage: $0 X87_ROLLCALC SOFT_ROLLCALC [LINES]}
lines=${3:-2000000}
[[ -x $x87 ]] || { echo "no $x87: build the x87 build first (cmake --build --preset linux --target rollcalc)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n="$lines" -f "$(dirname "$0")/batch_input.awk" >"$work/in.txt"

TIMEFORMAT='%U %S'
best_x87=999999 best_soft=999999
for _ in 1 2 3; do
  for backend in x87 soft; do
    program=$x87
    [[ $backend == soft ]] && program=$soft
    t=$( { time "$program" --batch <"$work/in.txt" >"$work/$backend.txt"; } 2>&1 )
    cpu=$(awk -v t="$t" 'BEGIN { split(t, a, " "); print a[1] + a[2] }')
    if [[ $backend == x87 ]]; then
      best_x87=$(awk -v a="$cpu" -v b="$best_x87" 'BEGIN { print (a < b ? a : b) }')
    else
      best_soft=$(awk -v a="$cpu" -v b="$best_soft" 'BEGIN { print (a < b ? a : b) }')
    fi
  done
done
cmp -s "$work/x87.txt" "$work/soft.txt" || { echo "the two backends' outputs differ" >&2; exit 1; }
awk -v n="$lines" -v x="$best_x87" -v s="$best_soft" 'BEGIN {
  printf "rollcalc --batch, %d lines, best CPU time of 3: x87 %.0f lines/s, software %.0f lines/s: %.2f of the x87 rate (outputs identical)\n",
         n, n / x, n / s, x / s
}'
