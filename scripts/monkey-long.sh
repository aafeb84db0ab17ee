#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The long monkey run: a million random events on the real program (offscreen), in rounds of
# a fresh process and seed each, so a crash ends one round and not the run.
# Usage: scripts/monkey-long.sh [events] [build-dir]     (default 1000000, build)
# Environment: SNL_MONKEY_ROUND (events per round, default 100000), SNL_MONKEY_MAX_PAUSE_MS (2).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
events=${1:-1000000}
build=${2:-${BUILD_DIR:-$root/build}}
round=${SNL_MONKEY_ROUND:-100000}
[[ -x $build/tests/monkey/monkey ]] || "$here/setup.sh" "$build"
export QT_QPA_PLATFORM=offscreen QT_QPA_OFFSCREEN_NO_GLX=1
export SNL_MONKEY_MAX_PAUSE_MS=${SNL_MONKEY_MAX_PAUSE_MS:-2}
log=${SNL_MONKEY_LOG:-$build/monkey-long.log}
: > "$log"

done_events=0 failures=0 crashes=0 wins=0 exits=0 rounds=0
start=$(date +%s)
while ((done_events < events)); do
  n=$((events - done_events < round ? events - done_events : round))
  seed=$(( (RANDOM << 15 | RANDOM) ))
  # A round that hangs is killed and counted with the crashes (100 000 events take about 260 s).
  out=$(timeout -k 10 $((n / 50 + 600)) "$build/tests/monkey/monkey" "$n" "$seed" 2>&1)
  status=$?
  echo "$out" >> "$log"
  rounds=$((rounds + 1))
  summary=$(grep '^monkey: [0-9]* events' <<< "$out" | tail -n 1)
  if [[ -n $summary ]]; then
    done_events=$((done_events + $(awk '{print $2}' <<< "$summary")))
    wins=$((wins + $(sed -E 's/.* ([0-9]+) games won.*/\1/' <<< "$summary")))
    exits=$((exits + $(sed -E 's/.* ([0-9]+) ended by Exit.*/\1/' <<< "$summary")))
  else
    done_events=$((done_events + n))  # the round died before its summary
  fi
  if ((status == 1)); then
    failures=$((failures + 1)); echo "round $rounds: check FAILED: $(grep FAILED <<< "$out")"
  elif ((status != 0)); then
    crashes=$((crashes + 1)); echo "round $rounds: CRASH (status $status), seed $seed; see $log"
  fi
  echo "round $rounds: seed $seed, status $status, $done_events/$events events, $(( $(date +%s) - start )) s"
done
echo "monkey-long: $done_events events in $(( $(date +%s) - start )) s, $rounds rounds, $wins games won," \
     "$exits ended by Exit or close, $failures check failures, $crashes crashes"
((failures == 0 && crashes == 0))
