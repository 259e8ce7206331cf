#!/bin/sh
# SPDX-License-Identifier: MIT
# emblem_images refuses what it cannot write, says why, and leaves no file:
# each line of the table is the arguments after the program, OUT its output.
# usage: emblem_images_refusals.sh EMBLEM_IMAGES EMBLEM.xpm
set -u
tool=$1 emblem=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "not a picture" > "$work/text.xpm"
failures=0
while IFS='|' read -r what args; do
  [ -n "$what" ] || continue
  rm -f "$work/OUT"
  # shellcheck disable=SC2086  # the table's arguments, split on blanks
  set -- $args
  out=$("$tool" "$@" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -eq 0 ] || [ -z "$out" ] || [ -e "$work/OUT" ]; then
    echo "FAIL $what: exit $status, said '$out'$( [ -e "$work/OUT" ] && echo ', wrote a file')"
    failures=$((failures + 1))
  else
    echo "ok   $what: $out" | head -n 1
  fi
done <<TABLE
no size|$emblem png $work/OUT
two sizes for one PNG|$emblem png $work/OUT 16 32
a size of 0|$emblem png $work/OUT 0
a size that is no number|$emblem png $work/OUT 32px
an icon image over 256 px|$emblem ico $work/OUT 16 512
an icon of no size|$emblem ico $work/OUT
a format it does not write|$emblem gif $work/OUT 32
an SVG with two extents|$emblem svg $work/OUT 32 32
a picture that is no XPM|$work/text.xpm png $work/OUT 32
a picture that is not there|$work/none.xpm png $work/OUT 32
a folder that is not there|$emblem png $work/none/OUT 32
TABLE
[ "$failures" -eq 0 ] && echo "refusals passed" || { echo "$failures failed"; exit 1; }
