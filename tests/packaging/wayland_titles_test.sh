#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every box's title whole under Wayland, where Qt draws the title bar: weston's headless
# compositor (with --debug, for its screenshooter), and wayland_box_titles showing each box of
# the game in every language, reading the title's extent back from a screenshot.
# Usage: wayland_titles_test.sh PROBE OUTPUT_DIR LANGUAGE...
# Exits 77 (skipped) where weston, its screenshooter or Qt's Wayland platform is missing.
set -uo pipefail
probe=$1 out=$2
shift 2
for tool in weston weston-screenshooter; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (Debian package weston)"
    exit 77
  fi
done

source "$(dirname "$0")/displays.sh"
trap stop_displays EXIT
start_wayland --use-pixman --debug --width=1280 --height=1024 || exit 1
socket=$WAYLAND_SOCKET_NAME
# Under the sanitizers: Wayland's client library and Qt's Wayland plugins keep data of their
# own until the process exits, and LeakSanitizer's tracer can crash on the plugins' thread-local
# storage as it stops the program. The memory errors are still checked; the leak checks are the
# other tests' (offscreen and X11) business.
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0

mkdir -p "$out"
failures=0
for language in "$@"; do
  env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland LANGUAGE="$language" \
    LC_ALL=C.UTF-8 timeout 300 "$probe" "$out" || failures=$((failures + 1))
done
echo "screenshots in $out"
exit $((failures > 0))
