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
  exec xvfb-run -n "$n" -s "-screen 0 ${SNL_SCREEN:-1280x1024}x24 -noreset" "$0" "$@"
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
# The window manager is ready once it has announced itself on the root window (a window mapped
# while it is still starting may stay unmapped) and then its work area (the screen less the top
# bar; windows placed before it would be placed on the whole screen). One that ends before that
# is started again, twice at most, and what it said is shown.
wm_log=$XDG_RUNTIME_DIR/openbox.log
ready() {
  local property=$1 pattern=$2 tries=$3
  for _ in $(seq "$tries"); do
    # shellcheck disable=SC2053 # the pattern is a glob
    [[ $(xprop -root "$property" 2>/dev/null) == $pattern ]] && return 0
    kill -0 "$wm" 2>/dev/null || return 1
    sleep 0.1
  done
  return 0  # slow but alive: the command waits for what it needs
}
for attempt in 1 2 3; do
  openbox --sm-disable --config-file "$XDG_RUNTIME_DIR/openbox.xml" >"$wm_log" 2>&1 &
  wm=$!
  ready _NET_SUPPORTING_WM_CHECK '*window id*' 100 && ready _NET_WORKAREA '*= [0-9]*' 300 && break
  wait "$wm" 2>/dev/null || true
  echo "with-desktop.sh: openbox ended as it started (attempt $attempt): $(tr '\n' ' ' <"$wm_log")" >&2
  wm=""
done

status=0
"$@" || status=$?
if [[ -n $wm ]] && ! kill -0 "$wm" 2>/dev/null; then
  echo "with-desktop.sh: openbox ended during the command: $(tr '\n' ' ' <"$wm_log")" >&2
fi
exit "$status"
