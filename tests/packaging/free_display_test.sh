#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The display picker every X test uses keeps to the range it is given, skips a display whose
# lock file is there, and fails when the whole range is taken or the range is not one.
set -euo pipefail
source "$(dirname "$0")/../../scripts/free-display.sh"
fail() { echo "FAIL: $*"; exit 1; }
made=()
trap 'rm -f "${made[@]}"' EXIT
lock() {
  [[ -e /tmp/.X$1-lock ]] && return 0
  : >"/tmp/.X$1-lock"
  made+=("/tmp/.X$1-lock")
}

# Three numbers above the default range, which no other test takes; the first two held by lock
# files: the third, every time.
for n in 9990 9991; do lock "$n"; done
for _ in $(seq 20); do
  got=$(SNL_DISPLAYS=9990-9992 free_display) || fail "no display found in 9990-9992"
  [[ $got == 9992 ]] || fail "picked :$got, not the one display of 9990-9992 without a lock"
done
lock 9992
if out=$(SNL_DISPLAYS=9990-9992 free_display 2>&1); then
  fail "picked :$out with every display of the range taken"
fi
[[ $out == *taken* ]] || fail "no word of why: $out"
for bad in 10 9-3 a-b 3-; do
  if SNL_DISPLAYS=$bad free_display >/dev/null 2>&1; then fail "took the range '$bad'"; fi
done
echo "PASS: free_display"
