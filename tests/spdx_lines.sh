#!/bin/sh
# SPDX-License-Identifier: MIT
# Every source file names its licence in one of its first two lines.
# usage: spdx_lines.sh SOURCE_DIR
set -eu
cd "$1"
missing=$(find . \( -path ./.git -o -path './build*' -o -path ./fuzz/corpus \) -prune -o -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' -o -name '*.py' -o -name '*.sh' -o -name CMakeLists.txt \
     -o -name '*.desktop' -o -name '*.1.in' -o -name '*.xml.in' -o -name '*.xpm' -o -path './scripts/*' \) \
  -print | while read -r f; do
    head -n 2 "$f" | grep -q 'SPDX-License-Identifier: MIT' || echo "$f"
  done)
[ -z "$missing" ] || { echo "no SPDX line:"; echo "$missing"; exit 1; }
