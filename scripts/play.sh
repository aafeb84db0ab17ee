#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets everything up, builds the game alone (its pictures and translations are part of it, none
# of the tests), and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$(dirname "$here")/build}
TARGET=snakes-and-ladders "$here/setup.sh" "$build"
exec "$build/app/snakes-and-ladders"
