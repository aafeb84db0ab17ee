# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Displays of their own for the tests that start the program (sourced): an X server (Xvfb, on a
# number no other server uses, ready when it says so through -displayfd) and a Wayland compositor (weston's headless backend), each
# stopped when the test ends; and a way to tell whether the program showed a window.
# After start_x11: X11_DISPLAY (":N"). After start_wayland: WAYLAND_SOCKET_NAME, in the fresh
# XDG_RUNTIME_DIR this file exports.

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
display_pids=()
stop_displays() {
  local pid
  for pid in "${display_pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${display_pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$XDG_RUNTIME_DIR"
}

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/free-display.sh"

start_x11() {
  local ready=$XDG_RUNTIME_DIR/x11-ready n pid
  for _ in 1 2 3; do
    n=$(free_display)
    : > "$ready"
    # -noreset: without it the server resets when its last client leaves (the display check
    # does, just before Qt connects), and refuses connections meanwhile.
    Xvfb ":$n" -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3> "$ready" > /dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      [[ -s $ready ]] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if [[ -s $ready ]]; then
      display_pids+=("$pid")
      X11_DISPLAY=:$n
      return 0
    fi
    # Another server took the number meanwhile: another one.
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  echo "FAIL: Xvfb did not start"
  return 1
}

# A window manager on the X server, so that windows take the focus and keys reach them.
start_window_manager() {
  DISPLAY=$X11_DISPLAY openbox --sm-disable > /dev/null 2>&1 &
  display_pids+=($!)
  for _ in $(seq 100); do
    [[ $(DISPLAY=$X11_DISPLAY xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] &&
      return 0
    sleep 0.1
  done
  echo "FAIL: openbox did not start"
  return 1
}

# Extra arguments go to weston (--use-pixman --debug for its screenshooter, a size).
start_wayland() {
  WAYLAND_SOCKET_NAME=snl-test-$$-$RANDOM
  weston --backend=headless-backend.so --socket="$WAYLAND_SOCKET_NAME" --idle-time=0 --no-config \
    "$@" > "$XDG_RUNTIME_DIR/weston.log" 2>&1 &
  local pid=$!
  display_pids+=("$pid")
  for _ in $(seq 100); do
    [[ -S $XDG_RUNTIME_DIR/$WAYLAND_SOCKET_NAME ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [[ -S $XDG_RUNTIME_DIR/$WAYLAND_SOCKET_NAME ]] ||
    { echo "FAIL: weston did not start:"; cat "$XDG_RUNTIME_DIR/weston.log"; return 1; }
}

# Runs the program ($@, with the environment set by the caller) until it shows a window or ends.
# Prints "window" when it showed one (then it is stopped) or "exit STATUS" when it ended first;
# its stderr goes to $RUN_ERR. A window is an X11 window of its process on X11_DISPLAY, or an
# xdg_toplevel in its Wayland protocol log.
RUN_ERR=$XDG_RUNTIME_DIR/stderr
run_until_window() {
  local log=$XDG_RUNTIME_DIR/protocol.log
  : > "$log"
  WAYLAND_DEBUG=client "$@" 2> "$log" > /dev/null &
  local app=$!
  local shown=""
  for _ in $(seq 300); do
    if grep -q 'xdg_wm_base@[0-9]*\.get_xdg_surface\|xdg_surface@[0-9]*\.get_toplevel' "$log"; then
      shown=yes
    elif [[ -n ${X11_DISPLAY:-} ]] &&
      [[ -n $(DISPLAY=$X11_DISPLAY xdotool search --onlyvisible --pid "$app" 2>/dev/null) ]]; then
      shown=yes
    fi
    [[ -n $shown ]] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -n $shown ]]; then
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    echo window
  elif kill -0 "$app" 2>/dev/null; then
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    echo "still running without a window"
  else
    local status=0
    wait "$app" || status=$?
    echo "exit $status"
  fi
  # The program's own lines, without the Wayland library's protocol log.
  grep -v '^\[ *[0-9.]*\] ' "$log" > "$RUN_ERR" || true
}
