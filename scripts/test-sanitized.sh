#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in a build
# folder of their own (the sanitizers preset), and runs every test with leak detection on. The
# preset's test settings hold the sanitizers' options and leave out the checks that read the
# sources or build the package rather than run the program: the plain test run does those.
# Usage: scripts/test-sanitized.sh [build-dir]      (default: build-asan beside the sources)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-${BUILD_DIR:-$root/build-asan}}

PRESET=sanitizers "$here/setup.sh" "$build"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cd "$root"
ctest --preset sanitizers --test-dir "$build" -j "$jobs"
