#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times rollcalc table and rollcalc --batch --format in each output format
# and prints rows per second, and the peak memory of a small and a large
# table (it must not grow with the rows).
# usage: rollcalc_table.sh ROLLCALC [ROWS]   (ROWS defaults to 1000000)
set -euo pipefail

rollcalc=${1:?usage: $0 ROLLCALC [ROWS]}
rows=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# A planner's table with every figure: lengths 1 m to ROWS m, the roll
# diameter solved, on a 76 mm core of 25 um PET, 1000 mm wide, at 300 m/min.
table=(table --length "1:$rows:1" --core 76 --thickness 25 --width 1000 --density PET --speed 300)

# The input of rollcalc_batch.sh, as many lines as the table has rows.
awk -v n="$rows" -f "$(dirname "$0")/batch_input.awk" >"$work/in.txt"

# One run: wall and CPU time (user + system); the CPU figure tells the
# program's own speed on a busy machine.
measure() {
  local what=$1 input=$2
  shift 2
  local times real user sys
  TIMEFORMAT='%R %U %S'
  times=$( { time "$rollcalc" "$@" <"$input" >"$work/out"; } 2>&1 )
  read -r real user sys <<<"$times"
  awk -v w="$what" -v n="$rows" -v r="$real" -v u="$user" -v s="$sys" 'BEGIN {
    printf "%-24s %d rows, %.3f s wall: %.0f rows/s; %.3f s CPU: %.0f rows/s\n",
           w, n, r, n / r, u + s, n / (u + s)
  }'
}

for format in tsv csv json; do
  measure "table --format $format" /dev/null "${table[@]}" --format "$format"
done
for format in tsv csv json; do
  measure "--batch --format $format" "$work/in.txt" --batch --format "$format"
done

# Peak resident memory of 1000 rows and of ROWS rows.
for n in 1000 "$rows"; do
  kb=$(/usr/bin/time -f %M "$rollcalc" table --length "1:$n:1" --core 76 --thickness 25 \
         --width 1000 --density PET --speed 300 2>&1 >/dev/null)
  printf 'table of %d rows: peak memory %d KB\n' "$n" "$kb"
done
