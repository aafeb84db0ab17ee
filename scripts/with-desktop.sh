#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on an X server of its own (Xvfb, 1280x1024) with a window manager (openbox), so
# that windows take the focus and can be maximised as on a desktop, with a fresh XDG_RUNTIME_DIR.
# The command finds SNL_DESKTOP=up in its environment. Used by scripts/screenshots.sh, the
# installed-program, window-identity and Orca tests.
# Usage: scripts/with-desktop.sh command [arguments...]
# Environment: SNL_SCREEN, the screen's size (default 1280x1024); SNL_TOP_BAR, pixels that the
#   window manager keeps free at the top, as for a desktop's top bar (default 0).
set -euo pipefail
if [[ ${SNL_DESKTOP:-} != xvfb ]]; then
  export SNL_DESKTOP=xvfb
  source "$(dirname "$0")/free-display.sh"
  n=$(free_display)
  exec xvfb-run -n "$n" -s "-screen 0 ${SNL_SCREEN:-1280x1024}x24" "$0" "$@"
fi
export SNL_DESKTOP=up

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
wm=""
cleanup() {
  [[ -n $wm ]] && kill "$wm" 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

sed "/<margins>/,/<\/margins>/s|<top>[0-9]*</top>|<top>${SNL_TOP_BAR:-0}</top>|" \
  /etc/xdg/openbox/rc.xml >"$XDG_RUNTIME_DIR/openbox.xml"
openbox --sm-disable --config-file "$XDG_RUNTIME_DIR/openbox.xml" >/dev/null 2>&1 &
wm=$!
# A window mapped while the window manager is still starting may stay unmapped; wait for it to
# announce itself on the root window first.
for _ in $(seq 100); do
  [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] && break
  sleep 0.1
done
# Its work area (the screen less the top bar) comes a moment later; windows placed before it
# would be placed on the whole screen.
for _ in $(seq 300); do
  [[ $(xprop -root _NET_WORKAREA 2>/dev/null) == *'= '[0-9]* ]] && break
  sleep 0.1
done

status=0
"$@" || status=$?
exit "$status"
