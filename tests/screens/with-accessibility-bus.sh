#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command the way a screen reader's desktop runs a program: in a D-Bus session of its own
# with the accessibility bus (at-spi) started, so that Qt's accessibility is active and sends
# its events. Exits 77 (skipped) when D-Bus or at-spi cannot run here.
# Usage: with-accessibility-bus.sh command [arguments...]
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
if [[ -z ${SNL_ACCESSIBILITY_BUS:-} ]]; then
  for tool in dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is missing"; exit 77; }
  done
  [[ -x $launcher ]] || { echo "SKIPPED: $launcher is missing"; exit 77; }
  dbus-run-session -- true 2>/dev/null || { echo "SKIPPED: no D-Bus session starts here"; exit 77; }
  # A runtime folder of its own, where the accessibility bus puts its socket: no other bus on the
  # machine can be found in its place.
  runtime=$(mktemp -d "${TMPDIR:-/tmp}/snl-a11y-runtime.XXXXXX")
  trap 'rm -rf "$runtime"' EXIT
  status=0
  env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS XDG_RUNTIME_DIR="$runtime" \
    SNL_ACCESSIBILITY_BUS=1 dbus-run-session -- "$0" "$@" || status=$?
  exit "$status"
fi

"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill "$bus" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null 2>&1 || { echo "SKIPPED: the accessibility bus does not start here"; exit 77; }

status=0
"$@" || status=$?
exit "$status"
