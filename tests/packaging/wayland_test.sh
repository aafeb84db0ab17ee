#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on a real Wayland compositor: weston with its headless backend. Started with Qt's
# Wayland platform, the program must stay up two seconds and print nothing. A second start with
# the Wayland library's protocol log on checks that its windows carry the application id (the
# id a Wayland desktop matches with the desktop entry, for the icon and the name).
# Usage: wayland_test.sh PROGRAM APP_ID
# Exits 77 (skipped) where weston is not installed.
set -uo pipefail
program=$1 id=$2
if ! command -v weston >/dev/null; then
  echo "SKIPPED: weston is not installed (Debian package weston)"
  exit 77
fi

source "$(dirname "$0")/displays.sh"
app=""
cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null
  stop_displays
}
trap cleanup EXIT
start_wayland || exit 1
socket=$WAYLAND_SOCKET_NAME

# Starts the program on the compositor alone (no X display to fall back to), for two seconds;
# $1 is where its output goes, the rest is extra environment.
run_two_seconds() {
  local out=$1
  shift
  env -u DISPLAY "$@" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$program" > "$out" 2>&1 &
  app=$!
  sleep 2
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app"
    echo "FAIL: the program ended within two seconds, with status $?:"
    cat "$out"
    app=""
    return 1
  fi
  kill "$app"
  wait "$app" 2>/dev/null
  app=""
}

failures=0
out=$XDG_RUNTIME_DIR/program.out
if run_two_seconds "$out"; then
  if [[ -s $out ]]; then
    echo "FAIL: the program printed:"
    cat "$out"
    failures=$((failures + 1))
  else
    echo "the program stayed up two seconds on weston and printed nothing"
  fi
else
  failures=$((failures + 1))
fi

log=$XDG_RUNTIME_DIR/protocol.log
if run_two_seconds "$log" WAYLAND_DEBUG=client; then
  if grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$id\")" "$log"; then
    echo "its windows carry the application id $id"
  else
    echo "FAIL: no window carries the application id $id; the ids set:"
    grep -o 'set_app_id([^)]*)' "$log" | sort -u
    failures=$((failures + 1))
  fi
else
  failures=$((failures + 1))
fi
exit $((failures > 0))
