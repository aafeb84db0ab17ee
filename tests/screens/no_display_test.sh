#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Started where no window can be shown, the program says so in one line and exits with status 1,
# whether no display is named at all or the one named has no X server behind it, named by the
# environment or on the command line.
# Usage: no_display_test.sh path/to/snakes-and-ladders
set -uo pipefail
program=$1
failures=0
err=$(mktemp)
# A runtime folder of its own: no Wayland compositor's socket (wayland-0) of the desktop in it.
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$err" "$XDG_RUNTIME_DIR"' EXIT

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

# A display number with no server: no socket, no lock file and no abstract socket (shared with
# every root on the machine). Far above the numbers that xvfb-run and other tests running
# meanwhile take.
free_display() {
  local n=$(( 2000 + RANDOM % 5000 ))
  while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] ||
    grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; do
    n=$((n + 1))
  done
  echo "$n"
}
n=$(free_display)
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$n" timeout 20 "$program" 2> "$err" > /dev/null
check "DISPLAY=:$n with no server" $?
# The same through a list of platforms and through the command line.
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM="wayland;xcb" DISPLAY=":$n" timeout 20 "$program" \
  2> "$err" > /dev/null
check "QT_QPA_PLATFORM=\"wayland;xcb\", DISPLAY=:$n with no server" $?
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" -platform xcb \
  -display ":$n" 2> "$err" > /dev/null
check "-platform xcb -display :$n with no server" $?

# A server that is there but refuses us: it wants a cookie we do not have.
if command -v Xvfb >/dev/null && command -v xauth >/dev/null; then
  n=$(free_display)
  cookies=$(mktemp)
  xauth -q -f "$cookies" add ":$n" . "$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')"
  Xvfb ":$n" -auth "$cookies" -nolisten tcp > /dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.05; done
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XAUTHORITY=/dev/null DISPLAY=":$n" timeout 20 \
    "$program" 2> "$err" > /dev/null
  check "DISPLAY=:$n refusing us" $?
  kill "$server" 2> /dev/null
  wait "$server" 2> /dev/null
  rm -f "$cookies"
else
  echo "skipped the refusing server: Xvfb or xauth missing"
fi

exit $((failures > 0))
