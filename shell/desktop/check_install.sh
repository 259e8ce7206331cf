#!/bin/sh
# Installs the build tree into a fresh prefix and checks that every expected
# file is there, the programs are executable, the icon is a 32x32 PNG and the
# installed menu entry is valid.
# usage: check_install.sh CMAKE BUILD_DIR DESKTOP_FILE_VALIDATE RELATIVE_PATH...
set -eu
cmake=$1 build=$2 validate=$3
shift 3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
status=0
for f in "$@"; do
  if [ ! -f "$prefix/$f" ]; then
    echo "not installed: $f" >&2
    status=1
    continue
  fi
  case "$f" in
    */bin/*|bin/*) [ -x "$prefix/$f" ] || { echo "not executable: $f" >&2; status=1; } ;;
    *.png)
      # PNG signature, then IHDR with width 32 and height 32
      head=$(od -An -tx1 -N24 "$prefix/$f" | tr -d ' \n')
      [ "$head" = "89504e470d0a1a0a0000000d494844520000002000000020" ] ||
        { echo "not a 32x32 PNG: $f" >&2; status=1; } ;;
    *.desktop) "$validate" "$prefix/$f" || { echo "invalid menu entry: $f" >&2; status=1; } ;;
  esac
done
exit $status
