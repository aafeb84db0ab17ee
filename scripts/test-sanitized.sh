#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in a build
# folder of their own (the sanitizers preset), and runs the tests with leak detection on. As in
# the preset's tests, a sanitizer finds faults in code paths, not in languages or files: left out
# are a test's runs in the other languages (label language), the checks of the sources and the
# packaged files (files), and the screen reader's whole game (screen_reader), whose code paths the
# accessibility tests on the X server run.
# Usage: scripts/test-sanitized.sh [build-dir]      (default: build-asan beside the sources)
# Environment: TEST_JOBS (tests run at once), CTEST_ARGS (more ctest arguments, such as -R die).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-${BUILD_DIR:-$root/build-asan}}

PRESET=sanitizers "$here/setup.sh" "$build"

# The same settings as the sanitizers test preset of CMakePresets.json (ctest --preset would
# keep its logs in the preset's folder, not in the one given).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizer.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=${TEST_JOBS:-$(( $(nproc 2>/dev/null || echo 2) + 2 ))}

# LeakSanitizer's tracer now and then crashes as a program exits ("Tracer caught signal 11 ...
# LeakSanitizer has encountered a fatal error"): no leak found, but a failed status. A failed
# test whose output shows that crash and nothing else wrong (scripts/sanitizer-verdicts.py) runs
# again, up to twice, and the last run's verdict is the test's. A leak found, any other report or
# a failed check fails at once, tracer crash or not. The output of a failed test is kept whole up
# to 1 MB; one cut short loses the tracer's report at its end and counts as a real failure.
results=$build/Testing/Temporary/sanitized
mkdir -p "$results"
run() {  # run JUNIT-FILE CTEST-ARGS...: 0 when every test passed
  local junit=$1
  shift
  rm -f "$junit"
  ctest --test-dir "$build" --output-on-failure --test-output-size-failed 1048576 \
    --output-junit "$junit" "$@"
}
# The verdicts of a run's tests, one line each: passed, skipped, tracer or failed, and the name.
verdicts() { python3 "$here/sanitizer-verdicts.py" junit "$1"; }

read -r -a extra <<<"${CTEST_ARGS:-}"
if run "$results/run-0.xml" -j "$jobs" -LE '^(language|files|screen_reader)$' "${extra[@]}"; then
  exit 0
fi
[[ -f $results/run-0.xml ]] || { echo "sanitizers: ctest wrote no results" >&2; exit 1; }
failed=()
again=()
lines=$(verdicts "$results/run-0.xml")
while read -r kind name; do
  case $kind in
    tracer) again+=("$name") ;;
    failed) failed+=("$name") ;;
  esac
done <<<"$lines"
if ((${#failed[@]} + ${#again[@]} == 0)); then
  echo "sanitizers: ctest failed, but no test did" >&2
  exit 1
fi
if ((${#failed[@]} && ${#again[@]})); then
  echo "sanitizers: not run again, as the run fails anyway: ${again[*]}"
  failed+=("${again[@]}")
  again=()
fi
for attempt in 1 2; do
  ((${#again[@]})) || break
  echo "sanitizers: LeakSanitizer's tracer crashed at the exit of these tests, with nothing else" \
    "wrong in their output; run $attempt of 2 more: ${again[*]}"
  pattern=$(printf '%s\n' "${again[@]}" | sed 's/[][\.*^$+?(){}|]/\\&/g' | paste -sd '|')
  junit=$results/run-$attempt.xml
  run "$junit" -R "^($pattern)\$" || true
  lines=""
  [[ -f $junit ]] && lines=$(verdicts "$junit")
  still=()
  for name in "${again[@]}"; do
    # A test missing from the run counts as failed.
    kind=$(awk -v n="$name" '$2 == n { print $1 }' <<<"$lines")
    case $kind in
      passed | skipped) echo "sanitizers: $name: $kind on run $attempt of 2 more" ;;
      tracer) still+=("$name") ;;
      *) failed+=("$name") ;;
    esac
  done
  again=("${still[@]}")
done
if ((${#again[@]})); then
  echo "sanitizers: the tracer crashed on every run of: ${again[*]}" >&2
  failed+=("${again[@]}")
fi
if ((${#failed[@]})); then
  echo "sanitizers: failed: ${failed[*]}" >&2
  exit 1
fi
echo "sanitizers: every test passed (some on a run again after LeakSanitizer's tracer crashed)"
