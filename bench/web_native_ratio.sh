#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# rollcalc.js under node beside the native rollcalc, on the same work: the
# batch of rollcalc_batch.sh and the table of rollcalc_table.sh. The two run
# in turn (native, node, native, node ...), so that each pair sees the same
# moments of a shared machine; each line gives the median of the pairs'
# ratios (node's time over native's, with their least and greatest), of CPU
# time (user + system: node's compiler threads included) and of wall time,
# and the outputs must be the same bytes.
# usage: web_native_ratio.sh NATIVE_ROLLCALC ROLLCALC_JS [N]
#   N: batch lines and table rows (default 1000000); RUNS=K pairs (default 5)
set -euo pipefail

native=${1:?usage: $0 NATIVE_ROLLCALC ROLLCALC_JS [N]}
js=${2:?usage: $0 NATIVE_ROLLCALC ROLLCALC_JS [N]}
n=${3:-1000000}
runs=${RUNS:-5}
node=${NODE:-node}
[[ -x $native ]] || { echo "no $native: build the Linux tree's rollcalc first" >&2; exit 1; }
[[ -f $js ]] || { echo "no $js: build the web tree's rollcalc first (cmake --build --preset web --target rollcalc)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

awk -v n="$n" -f "$(dirname "$0")/batch_input.awk" >"$work/in.txt"
table=(table --length "1:$n:1" --core 76 --thickness 25 --width 1000 --density PET --speed 300)

# "wall cpu" seconds of one run, its output in $work/$name.out.
timed() {
  local name=$1 input=$2
  shift 2
  local t real user sys
  TIMEFORMAT='%R %U %S'
  t=$( { time "$@" <"$input" >"$work/$name.out"; } 2>&1 )
  read -r real user sys <<<"$t"
  awk -v r="$real" -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f %.3f\n", r, u + s }'
}

# The median, least and greatest of the numbers on standard input.
spread() { sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "%.2f (%.2f-%.2f)", m, v[1], v[NR] }'; }

compare() {
  local what=$1 input=$2
  shift 2
  local run a b wall_a cpu_a wall_b cpu_b
  : >"$work/wall" && : >"$work/cpu" && : >"$work/native_cpu"
  for ((run = 0; run < runs; run++)); do
    a=$(timed native "$input" "$native" "$@")
    b=$(timed js "$input" "$node" "$js" "$@")
    read -r wall_a cpu_a <<<"$a"
    read -r wall_b cpu_b <<<"$b"
    awk -v a="$wall_a" -v b="$wall_b" 'BEGIN { print b / a }' >>"$work/wall"
    awk -v a="$cpu_a" -v b="$cpu_b" 'BEGIN { print b / a }' >>"$work/cpu"
    echo "$cpu_a" >>"$work/native_cpu"
  done
  cmp -s "$work/native.out" "$work/js.out" || { echo "$what: rollcalc.js and rollcalc wrote different bytes" >&2; exit 1; }
  printf '%-8s %d, %d pairs: rollcalc.js / rollcalc  CPU %s  wall %s  (native CPU %s s)\n' "$what" "$n" "$runs" \
    "$(spread <"$work/cpu")" "$(spread <"$work/wall")" "$(spread <"$work/native_cpu")"
}

compare "--batch" "$work/in.txt" --batch
compare "table" /dev/null "${table[@]}"
