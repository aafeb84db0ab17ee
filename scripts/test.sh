#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets everything up, builds, and runs every test.
# Usage: scripts/test.sh [extra cmake arguments...]
# Environment: BUILD_DIR (default build), PRESET (dev or release, default dev), TEST_JOBS (tests
#   run at once, default: the cores and two more, as most tests wait on the game's timers),
#   CTEST_ARGS (more ctest arguments, such as -LE language), and those of scripts/setup.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$(dirname "$here")/build}
preset=${PRESET:-dev}
PRESET=$preset "$here/setup.sh" "$build" "$@"
jobs=${TEST_JOBS:-$(( $(nproc 2>/dev/null || echo 2) + 2 ))}
read -r -a extra <<< "${CTEST_ARGS:-}"
# As the preset's tests, in the folder given (ctest --preset would keep its logs in the preset's).
ctest --test-dir "$build" --output-on-failure -j "$jobs" "${extra[@]}"
