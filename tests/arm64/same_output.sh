#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The aarch64 rollcalc's output byte for byte against the x86_64 build's
# (whose arithmetic is the x87 itself) on the same requests:
#   same_output.sh batch LINES ROLLCALC ROLLCALC_ARM64
#     LINES generated batch lines (bench/batch_input.awk), in each format
#   same_output.sh tables ROLLCALC ROLLCALC_ARM64
#     tables with every figure (wraps, area, weight, run time), one for each
#     quantity solved, by length, by diameter, by thickness and by weight,
#     in metric and imperial units, in each format
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
mode=$1
shift
if [ "$mode" = batch ]; then
  lines=$1
  shift
fi
x86=$1 arm64=$2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# Runs one request through both programs, which must both succeed, and
# compares the bytes of their standard output.
compare() {
  local input=$1 name=$2
  shift 2
  local x86_status=0 arm64_status=0
  "$x86" "$@" <"$input" >"$work/x86.out" || x86_status=$?
  "$here/../../scripts/arm64-run" "$arm64" "$@" <"$input" >"$work/arm64.out" || arm64_status=$?
  if [ "$x86_status" != 0 ] || [ "$arm64_status" != 0 ]; then
    echo "$name: exit status $arm64_status on aarch64, $x86_status on x86_64" >&2
    exit 1
  fi
  cmp "$work/x86.out" "$work/arm64.out" || { echo "$name: the outputs differ" >&2; exit 1; }
  printf '%s: %s rows identical\n' "$name" "$(wc -l <"$work/x86.out")"
}

case "$mode" in
  batch)
    awk -v n="$lines" -f "$here/../../bench/batch_input.awk" >"$work/in.txt"
    for format in text tsv csv json; do
      args=(--batch)
      [ "$format" = text ] || args+=(--format "$format")
      compare "$work/in.txt" "--batch $format" "${args[@]}"
    done ;;
  tables)
    pet=(--width 1000 --density PET --speed 300)
    tables=(
      "--length 1:20000:1 --core 76 --thickness 25 ${pet[*]}"
      "--roll 76.5:800:0.05 --core 76 --thickness 25 ${pet[*]}"
      "--core 3:300:0.05 --roll 318.23 --length 3000 ${pet[*]}"
      "--thickness 0.5:500:0.05 --roll 318.23 --core 76 ${pet[*]}"
      "--weight 1.5:400:0.05 --tare 1.2 --thickness 25 --core 76 ${pet[*]}"
      "--weight 1:400:0.1 --length 3000 --core 76 ${pet[*]}"
      "--weight 1.5:200:0.05 --tare 1 --thickness 50 --plies 2 --core 76 --width 500 --density LDPE --speed 120"
      "--length 100ft:30000ft:10ft --core 3in --thickness 1mil --unit in ${pet[*]}"
    )
    for table in "${tables[@]}"; do
      read -ra args <<<"$table"
      for format in tsv csv json; do
        compare /dev/null "table $table ($format)" table "${args[@]}" --format "$format"
      done
    done ;;
  *) echo "usage: $0 batch LINES ROLLCALC ROLLCALC_ARM64 | tables ROLLCALC ROLLCALC_ARM64" >&2; exit 2 ;;
esac
