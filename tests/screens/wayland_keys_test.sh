#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a screen test on weston with Qt's Wayland platform, weston itself shown on an X server
# (Xvfb) whose keyboard it takes: keys typed there with xdotool reach the Wayland window that
# has the keyboard. The test finds that X display in SNL_KEYS_DISPLAY. Weston's desktop fades a
# closed window out and hands the keyboard on once the fade ends, about a second later; keys
# typed meanwhile go to no window. The test runs without that fade (close-animation=none), so
# that what it sees is the game's part. Exits 77 (skipped) where weston, Xvfb or xdotool is
# missing.
# Usage: wayland_keys_test.sh command [arguments...]
set -uo pipefail
for tool in weston Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done
source "$(dirname "$0")/../packaging/displays.sh"
trap stop_displays EXIT
start_x11 || exit 1
printf '[shell]\nclose-animation=none\n' >"$XDG_RUNTIME_DIR/weston.ini"
socket=snl-keys-$$-$RANDOM
DISPLAY=$X11_DISPLAY weston --backend=x11-backend.so --use-pixman --socket="$socket" \
  --idle-time=0 --config="$XDG_RUNTIME_DIR/weston.ini" --width=1280 --height=800 \
  >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
display_pids+=($!)
for _ in $(seq 100); do
  [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
  sleep 0.1
done
if [[ ! -S $XDG_RUNTIME_DIR/$socket ]]; then
  echo "FAIL: weston did not start:"
  cat "$XDG_RUNTIME_DIR/weston.log"
  exit 1
fi
# The pointer over weston's window, whose X window then takes the keys.
DISPLAY=$X11_DISPLAY xdotool mousemove 640 400
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland SNL_KEYS_DISPLAY="$X11_DISPLAY" "$@"
