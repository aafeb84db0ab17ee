#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# An X server that resets when its last client leaves (Xvfb's default, a bare Xorg) refuses
# connections while it resets. The program, started again and again on such a server, shows its
# window every time: it never aborts, and never says there is no X server.
# Usage: resetting_server_test.sh PROGRAM [STARTS]
#   STARTS: how many starts, else SNL_RESET_STARTS, else 30 (about 3 s; 200 to measure).
# Exits 77 (skipped) where Xvfb or xdotool is missing.
set -uo pipefail
program=$1 starts=${2:-${SNL_RESET_STARTS:-30}}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/displays.sh"
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; stop_displays' EXIT
ulimit -c 0

# Xvfb without -noreset: it resets each time its last client leaves.
server=""
for _ in 1 2 3; do
  n=$(free_display)
  ready=$XDG_RUNTIME_DIR/x11-ready
  : > "$ready"
  Xvfb ":$n" -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3> "$ready" > /dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do
    [[ -s $ready ]] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  [[ -s $ready ]] && break
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  server=""
done
[[ -n $server ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
display=:$n

err=$XDG_RUNTIME_DIR/err
failures=0 windows=0
for start in $(seq "$starts"); do
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" > /dev/null 2> "$err" &
  app=$!
  # Until its window shows or it ends. Each look is a client of the server too, and leaving it
  # may reset the server as well: the program must take that as it comes.
  outcome=""
  for _ in $(seq 600); do
    if [[ -n $(DISPLAY=$display xdotool search --onlyvisible --pid "$app" 2>/dev/null) ]]; then
      outcome=window
      break
    fi
    kill -0 "$app" 2>/dev/null || break
    sleep 0.05
  done
  if [[ $outcome == window ]]; then
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    windows=$((windows + 1))
  else
    kill "$app" 2>/dev/null
    status=0
    wait "$app" || status=$?
    echo "FAIL: start $start: no window, status $status: $(cat "$err")"
    failures=$((failures + 1))
  fi
done
echo "$windows of $starts starts showed their window on a server that resets"
exit $((failures > 0))
