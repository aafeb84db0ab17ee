#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in a build
# folder of their own (the sanitizers preset), and runs every test with leak detection on. As in
# the preset's tests, the checks that read the sources or build the package rather than run the
# program are left out: the plain test run does those.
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
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
ctest --test-dir "$build" --output-on-failure -j "$jobs" \
  -E '^packaging\.(sources_follow_clang_format|engine_and_screens_pass_clang_tidy|reuse_lint_passes|package_is_lintian_clean)$'
