#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Private and resident memory of the game at its title screen and at the four-player board after
# "Let's Start!", beside a bare Qt window in the same X server, with a window manager (openbox)
# so that the screens are maximised as on a desktop. Three set-ups: 1x on a 1920x1080 screen;
# QT_SCALE_FACTOR=2 on 3840x2160, where the scene is shown whole at 2x; and QT_SCALE_FACTOR=2 on
# 1920x1080, where the scene is shrunk to fit.
# Usage: bench/memory.sh [build-dir] [rounds]
set -euo pipefail
for tool in Xvfb openbox xdpyinfo; do
  command -v $tool >/dev/null || { echo "bench: needs $tool"; exit 2; }
done
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$(dirname "$here")/build}
rounds=${2:-3}
bin=$build/bench
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
out=$(mktemp -d)
xvfb=
wm=
stop() {
  kill $wm $xvfb 2>/dev/null || true
  wait $wm $xvfb 2>/dev/null || true
  xvfb=
  wm=
}
trap 'stop; rm -rf "$out"' EXIT

# measure <name> <screen> <scale>
measure() {
  local n=90
  while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 "$2x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:$n
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  for _ in $(seq "$rounds"); do
    QT_SCALE_FACTOR=$3 "$bin/game_bench" memory 2>/dev/null >> "$out/game-$1"
    QT_SCALE_FACTOR=$3 "$bin/minimal_window" memory 2>/dev/null >> "$out/bare-$1"
  done
  stop
}

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
pick() { grep -- "$2" "$out/$1" | awk '{print $NF}' | median; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

# A program written a moment ago has its pages dirty in the page cache, which would count as its
# private memory until they are written back.
sync
echo "$(nproc) cores; $(uname -r); medians of $rounds runs; MiB"
printf '%-26s %-26s %9s %9s\n' set-up where private resident
for setup in "1x 1920x1080 1" "2x 3840x2160 2" "2x-shrunk 1920x1080 2"; do
  read -r name screen scale <<<"$setup"
  measure "$name" "$screen" "$scale"
  label="$name ($screen)"
  for where in title board; do
    printf '%-26s %-26s %9s %9s\n' "$label" "$where" \
      "$(mib "$(pick "game-$name" "$where private_kib")")" \
      "$(mib "$(pick "game-$name" "$where resident_kib")")"
  done
  bare=$(pick "bare-$name" private_kib)
  pictures=$(pick "game-$name" 'board pictures_kib')
  printf '%-26s %-26s %9s %9s\n' "$label" "bare Qt window" "$(mib "$bare")" \
    "$(mib "$(pick "bare-$name" resident_kib)")"
  printf '%-26s %-26s %9s\n' "$label" "board's pictures' pixels" "$(mib "$pictures")"
  printf '%-26s %-26s %9s %9s\n' "$label" "goal at the board" \
    "$(mib "$(awk -v b="$bare" -v p="$pictures" 'BEGIN {print (b + p) * 1.1}')")" \
    "(bare + pictures) x 1.1"
  printf '%-26s %-26s %9s %9s\n' "$label" "peak resident" "" \
    "$(mib "$(pick "game-$name" peak_resident_kib)")"
done
