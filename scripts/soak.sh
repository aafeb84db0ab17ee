#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Soak: keeps the board screen of a four-player game up under Xvfb for a while and samples its
# resident memory, to show whether the 1 ms timers make it grow.
# Usage: scripts/soak.sh [seconds] [build-dir]       (default 3600 s, build; needs the benchmarks)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
seconds=${1:-3600}
build=${2:-${BUILD_DIR:-$root/build}}
every=${SNL_SOAK_EVERY:-10}
[[ -x $build/bench/game_bench ]] || "$here/setup.sh" "$build" -DSNL_BUILD_BENCH=ON
command -v Xvfb >/dev/null || { echo "soak: needs Xvfb (Debian package xvfb)"; exit 2; }

source "$here/free-display.sh"
n=$(free_display)
Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=:$n QT_QPA_PLATFORM= "$build/bench/game_bench" hold >/dev/null 2>&1 &
game=$!
trap 'kill $game $xvfb 2>/dev/null || true; wait 2>/dev/null || true' EXIT
sleep 3

rss() { awk '/^VmRSS:/ {print $2}' "/proc/$game/status"; }
cpu() { awk '{print $14 + $15}' "/proc/$game/stat"; }
tick=$(getconf CLK_TCK)
first=$(rss); peak=$first; start=$(date +%s); cpu0=$(cpu)
echo "soak: board screen (4 players) pid $game on :$n, sampling every $every s for $seconds s"
echo "elapsed_s rss_kib"
echo "0 $first"
while (( $(date +%s) - start < seconds )); do
  sleep "$every"
  kill -0 $game 2>/dev/null || { echo "soak: the program died"; exit 1; }
  now=$(rss); ((now > peak)) && peak=$now
  echo "$(( $(date +%s) - start )) $now"
done
last=$(rss); elapsed=$(( $(date +%s) - start ))
cpu_s=$(awk -v c="$(cpu)" -v c0="$cpu0" -v t="$tick" 'BEGIN {printf "%.1f", (c - c0) / t}')
echo "soak: $elapsed s; resident memory first $first KiB, last $last KiB, peak $peak KiB," \
     "growth $((last - first)) KiB; CPU $cpu_s s"
