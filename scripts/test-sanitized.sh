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
ctest --test-dir "$build" --output-on-failure -j "$jobs" -LE '^(language|files|screen_reader)$'
