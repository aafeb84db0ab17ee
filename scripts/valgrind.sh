#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One whole two-player game, from the intro to the win, under valgrind's memcheck (offscreen).
# Fails on any invalid read or write, use of uninitialised memory, or memory definitely lost.
# Usage: scripts/valgrind.sh [build-dir]      (default: build; installs valgrind if missing)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-${BUILD_DIR:-$root/build}}
if ! command -v valgrind >/dev/null; then
  sudo=""; [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq valgrind
fi
[[ -x $build/tests/screens/whole_game_test ]] || "$here/setup.sh" "$build"
log=${SNL_VALGRIND_LOG:-$build/valgrind.log}
export QT_QPA_PLATFORM=offscreen QT_QPA_OFFSCREEN_NO_GLX=1
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --error-exitcode=3 --num-callers=30 --log-file="$log" \
  "$build/tests/screens/whole_game_test" "aWholeGameFromTheIntroToTheWin:2 players" \
  > "$log.test" 2>&1
status=$?
grep -E "^(PASS|FAIL|QINFO|Totals)" "$log.test" || true
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|Invalid (read|write)" "$log" || true
echo "valgrind: status $status; full log in $log"
exit $status
