#!/usr/bin/env bash
# Started where no window can be shown, the program says so in one line and exits with status 1,
# whether no display is named at all or the one named has no X server behind it.
# Usage: no_display_test.sh path/to/snakes-and-ladders
set -uo pipefail
program=$1
failures=0
err=$(mktemp)
trap 'rm -f "$err"' EXIT

check() {
  local what=$1 status=$2
  local lines
  lines=$(wc -l < "$err")
  if [[ $status -ne 1 ]]; then
    echo "FAIL ($what): exit status $status, expected 1"; failures=$((failures + 1))
  fi
  if [[ $lines -ne 1 ]]; then
    echo "FAIL ($what): $lines lines on stderr, expected 1:"; cat "$err"; failures=$((failures + 1))
  fi
  if grep -qiE 'abort|core dump|could not connect|qt.qpa' "$err"; then
    echo "FAIL ($what): Qt's own failure reached the player:"; cat "$err"; failures=$((failures + 1))
  fi
  echo "$what: status $status, stderr: $(head -n 1 "$err")"
}

ulimit -c 0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2> "$err" > /dev/null
check "no display" $?

# A display number with no server: no socket and no lock file.
n=99
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$n" timeout 20 "$program" 2> "$err" > /dev/null
check "DISPLAY=:$n with no server" $?

exit $((failures > 0))
