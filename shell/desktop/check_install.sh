#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the build tree, stripped, into a fresh prefix and checks that
# every expected file is there, the programs are executable and carry no
# symbol table, each PNG icon has the size its folder names, and the
# installed menu entry is valid.
# usage: check_install.sh CMAKE BUILD_DIR DESKTOP_FILE_VALIDATE RELATIVE_PATH...
set -eu
cmake=$1 build=$2 validate=$3
shift 3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" --strip >/dev/null
status=0
for f in "$@"; do
  if [ ! -f "$prefix/$f" ]; then
    echo "not installed: $f" >&2
    status=1
    continue
  fi
  case "$f" in
    */bin/*|bin/*)
      [ -x "$prefix/$f" ] || { echo "not executable: $f" >&2; status=1; }
      if LC_ALL=C readelf -S "$prefix/$f" | grep -q -e '\.symtab' -e '\.debug_'; then
        echo "not stripped: $f" >&2
        status=1
      fi ;;
    */[0-9]*x[0-9]*/apps/*.png)
      # PNG signature, then IHDR with the width and height of the folder name
      size=${f%/apps/*}
      size=${size##*/}
      size=${size%x*}
      want=$(printf '89504e470d0a1a0a0000000d49484452%08x%08x' "$size" "$size")
      head=$(od -An -tx1 -N24 "$prefix/$f" | tr -d ' \n')
      [ "$head" = "$want" ] || { echo "not a ${size}x${size} PNG: $f" >&2; status=1; } ;;
    *.desktop) "$validate" "$prefix/$f" || { echo "invalid menu entry: $f" >&2; status=1; } ;;
  esac
done
exit $status
