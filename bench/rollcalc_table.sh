#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times rollcalc table and rollcalc --batch --format in each output format
# and prints rows per second, and the peak memory of a small and a large
# table (it must not grow with the rows).
# usage: rollcalc_table.sh ROLLCALC [ROWS]   (ROWS defaults to 1000000)
# RUNS=N (default 5): each figure is the best CPU time of N runs, as a
#   shared machine's neighbours slow some runs down by a third or more.
# BASE=ROLLCALC: an older build, run beside ROLLCALC, one run of each in
#   turn, so that both see the same machine; its figures and the ratio
#   follow on each line.
set -euo pipefail

rollcalc=${1:?usage: $0 ROLLCALC [ROWS]}
rows=${2:-1000000}
runs=${RUNS:-5}
base=${BASE:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# A planner's table with every figure: lengths 1 m to ROWS m, the roll
# diameter solved, on a 76 mm core of 25 um PET, 1000 mm wide, at 300 m/min.
table=(table --length "1:$rows:1" --core 76 --thickness 25 --width 1000 --density PET --speed 300)

# The input of rollcalc_batch.sh, as many lines as the table has rows.
awk -v n="$rows" -f "$(dirname "$0")/batch_input.awk" >"$work/in.txt"

# CPU time (user + system) of one run, in seconds; the CPU figure tells the
# program's own speed on a busy machine.
cpu_time() {
  local program=$1 input=$2
  shift 2
  local times real user sys
  TIMEFORMAT='%R %U %S'
  times=$( { time "$program" "$@" <"$input" >"$work/out"; } 2>&1 )
  read -r real user sys <<<"$times"
  awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f\n", u + s }'
}

lesser() { awk -v a="$1" -v b="$2" 'BEGIN { print (a < b) ? a : b }'; }

measure() {
  local what=$1 input=$2
  shift 2
  local best=999 base_best=999 run
  for ((run = 0; run < runs; run++)); do
    best=$(lesser "$best" "$(cpu_time "$rollcalc" "$input" "$@")")
    [ -z "$base" ] || base_best=$(lesser "$base_best" "$(cpu_time "$base" "$input" "$@")")
  done
  awk -v w="$what" -v n="$rows" -v t="$best" -v b="$base_best" -v with_base="${base:+1}" 'BEGIN {
    printf "%-24s %d rows, best of '"$runs"' %.3f s CPU: %.2f M rows/s", w, n, t, n / t / 1e6
    if (with_base) printf "; base %.3f s: %.2f M rows/s, %.2f times as fast", b, n / b / 1e6, b / t
    printf "\n"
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
