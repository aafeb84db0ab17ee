#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a screen test on a real Wayland compositor (weston's headless backend) with Qt's Wayland
# platform and no X display to fall back to. Exits 77 (skipped) where weston or Qt's Wayland
# platform is missing.
# Usage: on-wayland.sh command [arguments...]
set -uo pipefail
if ! command -v weston >/dev/null; then
  echo "SKIPPED: weston is not installed (Debian package weston)"
  exit 77
fi
source "$(dirname "$0")/../packaging/displays.sh"
trap stop_displays EXIT
start_wayland --width=1920 --height=1080 || exit 1
# Under the sanitizers: Wayland's client library and Qt's Wayland plugins keep data of their own
# until the process exits (some of it in a plugin already unloaded, which no suppression can name).
# The memory errors are still checked; the leak checks are the offscreen and X11 runs' business.
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0
env -u DISPLAY WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" QT_QPA_PLATFORM=wayland "$@"
