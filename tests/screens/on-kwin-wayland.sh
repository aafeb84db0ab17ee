#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a screen test on KDE Plasma's Wayland compositor (kwin_wayland, 1920 x 1080, in a window
# of an X server of its own, Xvfb, whose keyboard and mouse it gives its clients: without them no
# window of the game would ever be active) with Qt's Wayland platform, a D-Bus session and a
# fresh XDG_RUNTIME_DIR of its own. KWin offers xdg-activation, which weston does not. Exits 77
# (skipped) where kwin_wayland is missing or does not start.
# Usage: on-kwin-wayland.sh command [arguments...]
set -uo pipefail
kwin=$(command -v kwin_wayland) || { echo "SKIPPED: kwin_wayland is not installed"; exit 77; }
command -v dbus-run-session >/dev/null || { echo "SKIPPED: no dbus-run-session"; exit 77; }
if [[ ${SNL_KWIN_UP:-} != yes ]]; then
  export SNL_KWIN_UP=yes
  source "$(dirname "$0")/../../scripts/free-display.sh"
  n=$(free_display)
  exec xvfb-run -n "$n" -s "-screen 0 1920x1080x24 -noreset" dbus-run-session -- "$0" "$@"
fi
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
compositor=""
cleanup() {
  [[ -n $compositor ]] && kill "$compositor" 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
# The installed binary carries a file capability that a container refuses to execute: a copy has
# none. Its settings are read from here, not the user's.
cp "$kwin" "$XDG_RUNTIME_DIR/kwin_wayland"
socket=snl-kwin-$$
env -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$XDG_RUNTIME_DIR" QT_QPA_PLATFORM=xcb \
  "$XDG_RUNTIME_DIR/kwin_wayland" --x11-display "$DISPLAY" --width 1920 --height 1080 \
  --socket "$socket" \
  --no-lockscreen --no-global-shortcuts >"$XDG_RUNTIME_DIR/kwin.log" 2>&1 &
compositor=$!
for _ in $(seq 200); do
  [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
  kill -0 "$compositor" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -S $XDG_RUNTIME_DIR/$socket ]]; then
  echo "SKIPPED: kwin_wayland did not start"
  cat "$XDG_RUNTIME_DIR/kwin.log"
  exit 77
fi
# The pointer over KWin's window, whose X window then takes the keys.
xdotool mousemove 960 540 >/dev/null 2>&1 || true
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0
# Keys typed with xdotool reach the game through KWin's window on the X server.
env -u DISPLAY SNL_KEYS_DISPLAY="$DISPLAY" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
