#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Linux build's rollcalc process tests with rollcalc.exe standing in
# for rollcalc (ROLLCALC_UNDER_TEST, ROLLCALC_EXE). Each case starts Wine at
# least once: where the 32-bit programs run through the emulator (about 2 s
# a start, x87 code 40 times slower: over 20 minutes for all), the 32-bit
# build runs one in TAVOLINE_EMULATED_SHARDS (default 4) of the cases, a
# fixed share chosen by GoogleTest's sharding.
# Usage: rollcalc_process.sh BUILD-NAME ROLLCALC_TEST [ARG...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build=$1
shift
if [ "$build" = win32 ] && "$here/../../scripts/setup-i386" is-emulated; then
  export GTEST_TOTAL_SHARDS="${TAVOLINE_EMULATED_SHARDS:-4}" GTEST_SHARD_INDEX=0
  echo "32-bit programs run emulated: one in $GTEST_TOTAL_SHARDS of the cases"
fi
exec "$@"
