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

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
socket=snl-titles-$$
compositor=""
cleanup() {
  [[ -n $compositor ]] && kill "$compositor" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

weston --backend=headless-backend.so --use-pixman --debug --socket="$socket" --width=1280 \
  --height=1024 --idle-time=0 --no-config > "$XDG_RUNTIME_DIR/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
  [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
  kill -0 "$compositor" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -S $XDG_RUNTIME_DIR/$socket ]]; then
  echo "FAIL: weston did not start:"
  cat "$XDG_RUNTIME_DIR/weston.log"
  exit 1
fi

mkdir -p "$out"
failures=0
for language in "$@"; do
  env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland LANGUAGE="$language" \
    LC_ALL=C.UTF-8 timeout 300 "$probe" "$out" || failures=$((failures + 1))
done
echo "screenshots in $out"
exit $((failures > 0))
