#!/usr/bin/env bash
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

# The batch input of rollcalc_batch.sh, shortened to the same number of rows.
awk -v n="$rows" 'BEGIN {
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
