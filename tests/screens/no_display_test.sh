#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Started where no window can be shown, the program says so in one line and exits with status 1,
# whether no display is named at all or the one named has no X server behind it, named by the
# environment or on the command line; and on each of Qt's installed platforms, with no display,
# it either runs (offscreen, minimal, vnc) or says in one line why not, never aborting.
# Usage: no_display_test.sh path/to/snakes-and-ladders [QT_PLATFORM_PLUGINS_FOLDER]
set -uo pipefail
program=$1 plugins=${2:-}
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
source "$(dirname "$0")/../../scripts/free-display.sh"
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

# Each installed platform plugin, with no display at all. Those that need no device run (stopped
# after a while); those that need a device or a server the machine lacks refuse. Where the
# machine has the device, the platform either runs or refuses in one line: it never aborts.
unset DISPLAY WAYLAND_DISPLAY
has() { compgen -G "$1" > /dev/null; }
runs() {
  local what=$1 status
  shift
  "$@" 2> "$err" > /dev/null
  status=$?
  if [[ $status -eq 124 ]] && ! grep -qiE 'abort|core dump|fatal' "$err"; then
    echo "$what: runs"
  else
    echo "FAIL ($what): expected it to run, status $status:"; cat "$err"
    failures=$((failures + 1))
  fi
}
port=$((20000 + RANDOM % 20000))
if [[ -n $plugins ]]; then
  [[ -d $plugins ]] || { echo "FAIL: no folder $plugins"; exit 1; }
  for file in "$plugins"/libq*.so; do
    name=${file##*/libq}
    name=${name%.so}
    [[ $name == wayland-generic ]] && name=wayland
    expect=refuses
    case $name in
      offscreen | minimal | vnc) expect=runs ;;
      eglfs) has '/dev/dri/card*' && expect=either ;;
      linuxfb | minimalegl) has /dev/fb0 && expect=either ;;
      xcb | wayland* | vkkhrdisplay) ;;
      *) expect=either ;;
    esac
    platform=$name
    [[ $name == vnc ]] && platform="vnc:port=$port"
    if [[ $expect == runs ]]; then
      runs "QT_QPA_PLATFORM=$platform" env QT_QPA_PLATFORM="$platform" timeout 3 "$program"
      continue
    fi
    env QT_QPA_PLATFORM="$platform" timeout 20 "$program" 2> "$err" > /dev/null
    status=$?
    [[ $expect == either && $status -eq 124 ]] && { echo "$platform: runs here"; continue; }
    check "QT_QPA_PLATFORM=$platform" $status
  done
fi

# A list that names a platform the machine cannot show, then one it can.
env QT_QPA_PLATFORM="xcb;eglfs" timeout 20 "$program" 2> "$err" > /dev/null
status=$?
has '/dev/dri/card*' || check 'QT_QPA_PLATFORM="xcb;eglfs"' $status
# A device that opens but is no framebuffer: the check lets it by, Qt fails to make a screen of
# it, and the failure is still one line.
env QT_QPA_PLATFORM="linuxfb:fb=/dev/null" timeout 20 "$program" 2> "$err" > /dev/null
check "QT_QPA_PLATFORM=linuxfb:fb=/dev/null" $?
# VNC on a port that another program serves already.
env QT_QPA_PLATFORM="vnc:port=$port" timeout 10 "$program" 2> "$err.first" > /dev/null &
first=$!
for _ in $(seq 100); do
  grep -q "port $port" "$err.first" && break
  kill -0 "$first" 2> /dev/null || break
  sleep 0.1
done
env QT_QPA_PLATFORM="vnc:port=$port" timeout 20 "$program" 2> "$err" > /dev/null
check "QT_QPA_PLATFORM=vnc:port=$port taken" $?
kill "$first" 2> /dev/null
wait "$first" 2> /dev/null
rm -f "$err.first"

exit $((failures > 0))
