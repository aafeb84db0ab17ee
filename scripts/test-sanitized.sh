#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in a build
# folder of their own, and runs every test with leak detection on.
# Usage: scripts/test-sanitized.sh [build-dir]      (default: build-asan beside the sources)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-${BUILD_DIR:-$root/build-asan}}

BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$here/setup.sh" "$build" -DSNL_SANITIZE=ON -DSNL_BUILD_BENCH=OFF

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizer.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(nproc 2>/dev/null || echo 2)
# The style checks read the sources, not the program: the plain test run has done them already.
ctest --test-dir "$build" --output-on-failure -j "$jobs" \
  -E '^packaging\.(sources_follow_clang_format|engine_and_screens_pass_clang_tidy)$'

