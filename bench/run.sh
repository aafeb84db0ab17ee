#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every benchmark side by side under one Xvfb and prints the figures with their goals.
# Usage: bench/run.sh [build-dir] [rounds] [seconds]   (build with -DSNL_BUILD_BENCH=ON, the default)
set -euo pipefail
command -v Xvfb >/dev/null || { echo "bench: needs Xvfb (Debian package xvfb)"; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$(dirname "$here")/build}
rounds=${2:-3}
seconds=${3:-10}
bin=$build/bench
game=$build/app/snakes-and-ladders

n=90
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
export DISPLAY=:$n
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
if command -v xdpyinfo >/dev/null; then
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
else
  sleep 1
fi
echo "Xvfb on $DISPLAY; $(nproc) cores; $(uname -r); $seconds s per figure"

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
out=$(mktemp -d)
for round in $(seq "$rounds"); do
  echo "round $round"
  "$bin/game_bench" screens "$seconds" 2>/dev/null >> "$out/game"
  "$bin/minimal_window" bare "$seconds" 2>/dev/null >> "$out/bare"
  "$bin/minimal_window" idle "$seconds" 2>/dev/null >> "$out/minimal"
  "$bin/startup_probe" 10 "$game" 2>/dev/null | grep median >> "$out/start_game"
  "$bin/startup_probe" 10 "$bin/minimal_window" 2>/dev/null | grep median >> "$out/start_minimal"
done
"$bin/game_bench" roll 100 2>/dev/null > "$out/roll"

pick() { grep -- "$2" "$out/$1" | awk '{print $NF}' | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo
printf '%-44s %14s %10s %s\n' "screen, left alone" "wake-ups/s" "CPU s/s" goal
for where in title player_count board_before_start board_contest_open \
             board_between_rolls board_box_open board_game_of_rolls; do
  goal=""
  case $where in
    title | player_count) goal="two blinks a second" ;;
    board_before_start | board_contest_open | board_between_rolls) goal="<= 2 wake-ups/s" ;;
  esac
  printf '%-44s %14s %10s %s\n' "$where" "$(pick game "screen $where wakeups")" \
         "$(pick game "screen $where cpu")" "$goal"
done
printf '%-44s %14s %10s\n' "bare Qt window" "$(pick bare wakeups)" "$(pick bare cpu)"
printf '%-44s %14s %10s\n' "Qt window with six 1 ms timers" "$(pick minimal wakeups)" \
       "$(pick minimal idle_cpu_per_s)"
echo "rolls during the game of rolls: $(pick game 'board_game_of_rolls rolls'); paints per second of the idle board: $(pick game 'board_idle paints')"
echo
rss_game=$(pick game peak_rss_kib); rss_min=$(pick minimal peak_rss_kib)
st_game=$(pick start_game startup_ms_median); st_min=$(pick start_minimal startup_ms_median)
printf '%-34s %12s %12s %8s %s\n' figure game minimal ratio goal
printf '%-34s %12s %12s %8s %s\n' "start-up to first window (ms)" "$st_game" "$st_min" "$(ratio "$st_game" "$st_min")" "<= 1.2x"
printf '%-34s %12s %12s %8s %s\n' "peak resident memory (KiB)" "$rss_game" "$rss_min" "$(ratio "$rss_game" "$rss_min")" "<= 1.3x"
printf '%-34s %12s %12s %8s %s\n' "roll time, median of $(pick roll 'game rolls') (ms)" "$(pick roll roll_ms_median)" - - "ten 31 ms frames + 15"
echo "roll time min / p90 / max (ms): $(pick roll roll_ms_min) / $(pick roll roll_ms_p90) / $(pick roll roll_ms_max);" \
     "click to the first box on screen, median: $(pick roll roll_first_box_ms_median) ms;" \
     "the announcement's OK to the end-of-roll box, median / min / max: $(pick roll roll_from_ok_ms_median) / $(pick roll roll_from_ok_ms_min) / $(pick roll roll_from_ok_ms_max) ms"
rm -rf "$out"
