#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program starts wherever Qt would start it, and elsewhere says why in one line and exits with
# status 1, never aborting: a table of QT_QPA_PLATFORM values and -platform arguments on an X
# server only, on a Wayland compositor only, and with neither.
# Usage: platforms_test.sh PROGRAM
# Exits 77 (skipped) where Xvfb, xdotool, weston or Qt's Wayland platform is missing.
set -uo pipefail
program=$1
for tool in Xvfb xdotool weston; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/displays.sh"
trap stop_displays EXIT
start_x11 || exit 1
start_wayland || exit 1
ulimit -c 0

failures=0
# case WHERE EXPECTED QT_QPA_PLATFORM [ARGUMENTS...]: WHERE is x11, wayland, none or
# stale (X11 and a WAYLAND_DISPLAY with nothing behind it); EXPECTED
# starts or refuses; "-" leaves QT_QPA_PLATFORM unset.
case_() {
  local where=$1 expected=$2 platform=$3
  shift 3
  local environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
                     -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP)
  [[ $where == x11 ]] && environment+=(DISPLAY="$X11_DISPLAY")
  [[ $where == wayland ]] && environment+=(WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME")
  [[ $where == stale ]] && environment+=(DISPLAY="$X11_DISPLAY" WAYLAND_DISPLAY=snl-no-such-socket)
  [[ $platform != - ]] && environment+=(QT_QPA_PLATFORM="$platform")
  local what="$where, QT_QPA_PLATFORM=$platform${*:+, $*}"
  local outcome lines
  outcome=$(run_until_window "${environment[@]}" "$program" "$@")
  lines=$(wc -l < "$RUN_ERR")
  if [[ $expected == starts ]]; then
    if [[ $outcome == window ]]; then
      echo "ok: $what: starts"
    else
      echo "FAIL: $what: expected a window, got: $outcome"
      cat "$RUN_ERR"
      failures=$((failures + 1))
    fi
  elif [[ $outcome == "exit 1" && $lines -eq 1 ]] && grep -q '^snakes-and-ladders: ' "$RUN_ERR" &&
    ! grep -qiE 'abort|core dump|qt\.qpa' "$RUN_ERR"; then
    echo "ok: $what: refuses: $(cat "$RUN_ERR")"
  else
    echo "FAIL: $what: expected one line and status 1, got: $outcome, $lines lines:"
    cat "$RUN_ERR"
    failures=$((failures + 1))
  fi
}

# An X server only.
case_ x11 starts -
case_ x11 starts xcb
case_ x11 starts "wayland;xcb"
case_ x11 starts "xcb;wayland"
case_ x11 starts "nosuchplatform;xcb"
case_ x11 refuses wayland
case_ x11 refuses nosuchplatform
case_ x11 starts - -platform "wayland;xcb"
case_ x11 refuses xcb -platform wayland
case_ x11 starts wayland -platform xcb
# A platform that cannot show the game here, listed first: the next one shows it.
case_ x11 starts "vkkhrdisplay;xcb"
case_ x11 starts "xcb;eglfs"

# A Wayland compositor only.
case_ wayland starts -
case_ wayland starts wayland
case_ wayland starts "wayland;xcb"
case_ wayland starts "xcb;wayland"
case_ wayland refuses xcb
case_ wayland refuses nosuchplatform
case_ wayland starts - -platform "xcb;wayland"
case_ wayland refuses - -platform xcb

# Neither.
for platform in - xcb wayland "wayland;xcb" "xcb;wayland" nosuchplatform "xcb;vkkhrdisplay"; do
  case_ none refuses "$platform"
done
case_ none refuses - -platform "wayland;xcb"

# An X server, and a WAYLAND_DISPLAY left over from another session: no compositor behind it.
case_ stale starts -
case_ stale starts "wayland;xcb"
case_ stale refuses wayland

exit $((failures > 0))
