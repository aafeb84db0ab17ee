#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets everything up, builds, and runs every test.
# Usage: scripts/test.sh [extra cmake arguments...]
# Environment: BUILD_DIR (default build), PRESET (dev or release, default dev), and those of
#   scripts/setup.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${BUILD_DIR:-$root/build}
preset=${PRESET:-dev}
PRESET=$preset "$here/setup.sh" "$build" "$@"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cd "$root"
ctest --preset "$preset" --test-dir "$build" -j "$jobs"
