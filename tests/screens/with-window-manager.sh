#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on an X server of its own (Xvfb, 1920x1080) under the window manager named
# first: openbox, kwin (kwin_x11) or xfwm4, with a D-Bus session of its own and a fresh
# XDG_RUNTIME_DIR. Exits 77 (skipped) where that window manager is not installed or does not
# start.
# Usage: with-window-manager.sh openbox|kwin|xfwm4 command [arguments...]
set -euo pipefail
wm_name=$1
shift
if [[ ${SNL_WM_UP:-} != xvfb ]]; then
  export SNL_WM_UP=xvfb
  case $wm_name in
    openbox) command -v openbox >/dev/null || exit 77 ;;
    kwin) command -v kwin_x11 >/dev/null || exit 77 ;;
    xfwm4) command -v xfwm4 >/dev/null || exit 77 ;;
    *) echo "unknown window manager $wm_name" >&2; exit 2 ;;
  esac
  command -v dbus-run-session >/dev/null || exit 77
  source "$(dirname "$0")/../../scripts/free-display.sh"
  n=$(free_display)
  exec xvfb-run -n "$n" -s "-screen 0 ${SNL_SCREEN:-1920x1080}x24 -noreset" \
    dbus-run-session -- "$0" "$wm_name" "$@"
fi

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
wm=""
# shellcheck disable=SC2317  # run by the trap below
cleanup() {
  if [[ -n $wm ]]; then kill "$wm" 2>/dev/null || true; fi
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

case $wm_name in
  openbox) openbox --sm-disable >/dev/null 2>&1 & ;;
  # The installed kwin_x11 carries a file capability that a container refuses to execute: a
  # copy has none. KWin reads its settings from here, not the user's.
  kwin)
    cp "$(command -v kwin_x11)" "$XDG_RUNTIME_DIR/kwin_x11"
    XDG_CONFIG_HOME=$XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb "$XDG_RUNTIME_DIR/kwin_x11" \
      >/dev/null 2>&1 &
    ;;
  xfwm4) xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 & ;;
esac
wm=$!
# Windows mapped before the window manager has announced itself may never be managed.
up=""
for _ in $(seq 300); do
  if [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]; then
    up=yes
    break
  fi
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.1
done
if [[ -z $up ]]; then
  echo "$wm_name did not start" >&2
  exit 77
fi
# Its work area a moment later.
for _ in $(seq 100); do
  [[ $(xprop -root _NET_WORKAREA 2>/dev/null) == *"= "[0-9]* ]] && break
  sleep 0.1
done

status=0
"$@" || status=$?
exit "$status"
