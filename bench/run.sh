#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every benchmark side by side under one Xvfb and prints the figures with their goals.
# Usage: bench/run.sh [build-dir] [rounds]    (build with -DSNL_BUILD_BENCH=ON, the default)
set -euo pipefail
command -v Xvfb >/dev/null || { echo "bench: needs Xvfb (Debian package xvfb)"; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$(dirname "$here")/build}
rounds=${2:-3}
bin=$build/bench
game=$build/screens/snakes-and-ladders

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
echo "Xvfb on $DISPLAY; $(nproc) cores; $(uname -r)"

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
out=$(mktemp -d)
for round in $(seq "$rounds"); do
  echo "round $round"
  "$bin/game_bench" board 5 2>/dev/null >> "$out/game"
  "$bin/minimal_window" idle 5 2>/dev/null >> "$out/minimal"
  "$bin/startup_probe" 10 "$game" 2>/dev/null | grep median >> "$out/start_game"
  "$bin/startup_probe" 10 "$bin/minimal_window" 2>/dev/null | grep median >> "$out/start_minimal"
done
"$bin/game_bench" roll 100 2>/dev/null > "$out/roll"

pick() { grep "$2" "$out/$1" | awk '{print $NF}' | median; }
steps=$(pick game die_steps_per_s); ticks_min=$(pick minimal timer_ticks_per_s)
cpu_game=$(pick game idle_cpu_per_s); cpu_min=$(pick minimal idle_cpu_per_s)
rss_game=$(pick game peak_rss_kib); rss_min=$(pick minimal peak_rss_kib)
st_game=$(pick start_game startup_ms_median); st_min=$(pick start_minimal startup_ms_median)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo
printf '%-34s %12s %12s %8s %s\n' figure game minimal ratio goal
printf '%-34s %12s %12s %8s %s\n' "die counter steps per second" "$steps" "$ticks_min" "$(ratio "$steps" "$ticks_min")" ">= 950 (minimal: ticks of a bare 1 ms timer)"
printf '%-34s %12s %12s %8s %s\n' "idle CPU s per wall s (board)" "$cpu_game" "$cpu_min" "$(ratio "$cpu_game" "$cpu_min")" "<= 1.3x"
printf '%-34s %12s %12s %8s %s\n' "start-up to first window (ms)" "$st_game" "$st_min" "$(ratio "$st_game" "$st_min")" "<= 1.2x"
printf '%-34s %12s %12s %8s %s\n' "peak resident memory (KiB)" "$rss_game" "$rss_min" "$(ratio "$rss_game" "$rss_min")" "<= 1.3x"
printf '%-34s %12s %12s %8s %s\n' "roll time, median of $(pick roll 'game rolls') (ms)" "$(pick roll roll_ms_median)" - - "< 15"
echo "roll time min / p90 / max (ms): $(pick roll roll_ms_min) / $(pick roll roll_ms_p90) / $(pick roll roll_ms_max);" \
     "click to the first box on screen, median: $(pick roll roll_first_box_ms_median) ms"
echo "paints per second of the idle board: $(pick game idle_paints_per_s)"
rm -rf "$out"
