#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed program as an X11 desktop sees it, launched as a dock launches it: with a
# startup-notification id (DESKTOP_STARTUP_ID). Its window's WM_CLASS, read with xprop, must
# carry the installed desktop entry's StartupWMClass as its class, so that docks tie the window
# to the entry; its first window must end the launch feedback (a "remove" message with the id),
# as the entry's StartupNotify=true promises.
# Usage: window_identity_test.sh LISTENER PROGRAM_DIR DESKTOP_FILE
set -uo pipefail
[[ ${SNL_DESKTOP:-} == up ]] ||
  exec bash "$(dirname "$0")/../../scripts/with-desktop.sh" bash "$0" "$@"
listener=$1 program_dir=$2 desktop=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
app="" listening=""
cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null
  [[ -n $listening ]] && kill "$listening" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The first line of the key $1 (sed stops there itself: no reader to cut it short).
key() { sed -n "/^$1=/{s///p;q}" "$desktop"; }
wm_class=$(key StartupWMClass)
[[ -n $wm_class ]] || fail "the desktop entry has no StartupWMClass"
[[ $(key StartupNotify) == true ]] || fail "the desktop entry does not promise StartupNotify=true"

"$listener" 60 > "$work/messages" 2>&1 &
listening=$!
for _ in $(seq 100); do
  grep -q '^listening$' "$work/messages" && break
  sleep 0.1
done
if ! grep -q '^listening$' "$work/messages"; then
  fail "the startup-notification listener did not start:"
  cat "$work/messages"
  exit 1
fi

id="snl-launch-$$-$RANDOM"
exec_line=$(key Exec)
read -r -a command <<<"${exec_line//%[fFuUik]/}"
PATH=$program_dir:$PATH DESKTOP_STARTUP_ID=$id "${command[@]}" > "$work/program.out" 2>&1 &
app=$!

window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null)
  window=${window%%$'\n'*}
  [[ -n $window ]] && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if [[ -z $window ]]; then
  fail "the program showed no window:"
  cat "$work/program.out"
  exit 1
fi

property=$(xprop -id "$window" WM_CLASS)
echo "$property"
# WM_CLASS(STRING) = "instance", "class"
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p' <<<"$property")
instance=$(sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", .*$/\1/p' <<<"$property")
[[ $class == "$wm_class" ]] ||
  fail "the window's class is '$class', the desktop entry's StartupWMClass '$wm_class'"
[[ $instance == snakes-and-ladders ]] || fail "the window's instance is '$instance'"

# The launch feedback ends once the first window is mapped.
wait "$listening"
heard=$?
listening=""
echo "startup notification messages:"
sed 's/^/  /' "$work/messages"
if ((heard != 0)) || ! grep -q "^remove: ID=\"\?$id\"\?\$" "$work/messages"; then
  fail "the program did not end its launch feedback (no 'remove: ID=$id')"
fi
((failures == 0)) || exit 1
echo "the window's class is the desktop entry's StartupWMClass, and the launch feedback ended"
