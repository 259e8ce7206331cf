#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# rollcalc.exe's texts written to files, byte for byte against the Linux
# rollcalc's: the fault and field messages, a Japanese argument and the
# messages that repeat one, on standard output and standard error, with
# the same exit status. Usage: text_bytes.sh ROLLCALC ROLLCALC.EXE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
linux=$1 exe=$2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cases=(
  "4 318.23 76 0"
  "1 abc 25 3000"
  "--core 76 --thickness 25μm --length 3000"
  "--core 76 --thickness 25ミクロン --length 3000"
  "table --roll 70:90:10 --core 76 --thickness 25 --format json"
  "１ 76 25 3000"
)
failed=0
for args in "${cases[@]}"; do
  read -r -a argv <<< "$args"
  set +e
  "$linux" "${argv[@]}" > "$work/linux.out" 2> "$work/linux.err"
  linux_status=$?
  "$here/../../scripts/wine-run" "$exe" "${argv[@]}" > "$work/windows.out" 2> "$work/windows.err"
  windows_status=$?
  set -e
  if [ "$linux_status" != "$windows_status" ] || ! cmp -s "$work/linux.out" "$work/windows.out" ||
     ! cmp -s "$work/linux.err" "$work/windows.err"; then
    echo "FAIL rollcalc $args: exit $windows_status, not $linux_status, or other bytes:"
    diff <(od -c "$work/linux.out"; od -c "$work/linux.err") <(od -c "$work/windows.out"; od -c "$work/windows.err") || true
    failed=1
  else
    echo "ok   rollcalc $args: $(wc -c < "$work/linux.out") + $(wc -c < "$work/linux.err") bytes, exit $linux_status"
  fi
done
exit $failed
