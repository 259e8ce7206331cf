#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's arithmetic on random cases, bit for bit, by two builds:
#   compare_program_bits.sh REFERENCE_TOOL TOOL CASES [LAUNCHER...]
# REFERENCE_TOOL is the x87 build's arith_program_bits; fails at the first
# case whose bits differ. LAUNCHER starts TOOL where it cannot start itself
# (the aarch64 build's: scripts/arm64-run).
set -euo pipefail
reference=$1 tool=$2 cases=$3
launcher=("${@:4}")
if [[ ! -x $reference ]]; then
  echo "no $reference: build the x87 build first (cmake --build --preset linux --target arith_program_bits)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$reference" "$cases" >"$work/x87"
"${launcher[@]}" "$tool" "$cases" >"$work/this"
if ! cmp -s "$work/x87" "$work/this"; then
  echo "the bits differ from the x87 build's:" >&2
  diff "$work/x87" "$work/this" | head -20 >&2
  exit 1
fi
echo "$(wc -l <"$work/this") cases, the same bits as the x87 build's"
