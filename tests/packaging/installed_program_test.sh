#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the installed program the way a desktop does, from its desktop entry's Exec line, on the
# X server with a window manager that scripts/with-desktop.sh provides, so that windows take the
# focus. Then answers it from the keyboard: Enter closes the greeting box, F2 skips the intro, F3 asks to
# exit and Enter closes the farewell box; the program must end with status 0. The intro window
# must carry the window icon.
# Usage: installed_program_test.sh PROGRAM_DIR DESKTOP_FILE
#   PROGRAM_DIR is the folder the program is installed in, put first on the PATH (as a desktop
#   session has /usr/games on its PATH).
set -euo pipefail
# Started elsewhere than on with-desktop.sh's X server, it starts one for itself.
[[ ${SNL_DESKTOP:-} == up ]] ||
  exec bash "$(dirname "$0")/../../scripts/with-desktop.sh" bash "$0" "$@"
program_dir=$1 desktop=$2
# The windows are found by their English titles: the game speaks English here.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

app=""
cleanup() { [[ -n $app ]] && kill "$app" 2>/dev/null || true; }
trap cleanup EXIT

# Field codes (%f, %U ...) would stand for files; the game takes none.
exec_line=$(sed -n '/^Exec=/{s///p;q}' "$desktop")
read -r -a command <<<"${exec_line//%[fFuUik]/}"
PATH=$program_dir:$PATH "${command[@]}" &
app=$!

alive() { kill -0 "$app" 2>/dev/null; }
# The program's visible windows whose title is exactly $1.
windows() { xdotool search --all --onlyvisible --pid "$app" --name "^$1\$" 2>/dev/null || true; }

# Waits until a visible window titled exactly $1 exists; prints its id.
wait_window() {
  local ids
  for _ in $(seq 300); do
    ids=$(windows "$1")
    if [[ -n $ids ]]; then
      head -n 1 <<<"$ids"
      return 0
    fi
    alive || { echo "FAIL: the program ended while waiting for '$1'" >&2; return 1; }
    sleep 0.1
  done
  echo "FAIL: no window '$1' appeared" >&2
  return 1
}

# Presses key $2 in window $1 until $3 (a command) holds; a key that arrives before the window
# has the focus is lost, so it is pressed again, at most a few times.
press_until() {
  local window=$1 key=$2 done=$3
  for _ in 1 2 3 4 5; do
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers "$key"
    for _ in $(seq 30); do
      $done && return 0
      sleep 0.1
    done
  done
  echo "FAIL: $key in window $window had no effect; the program's windows:" >&2
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$app" 2>/dev/null); do
    echo "  $id '$(xdotool getwindowname "$id" 2>/dev/null)'" >&2
  done
  echo "  active: $(xdotool getactivewindow 2>/dev/null)" >&2
  return 1
}

intro_shown() { [[ -n $(windows BRINDOR) ]]; }
title_shown() { [[ -z $(windows BRINDOR) && -n $(windows "Snakes And Ladders") ]]; }
farewell_shown() { [[ -n $(windows " Snakes And Ladders") ]]; }
ended() { ! alive; }

greeting=$(wait_window "Snakes And Ladders")
echo "the greeting box is up"
press_until "$greeting" Return intro_shown
intro=$(wait_window BRINDOR)
echo "the intro is up"
# The icon may be set just after the window is mapped. The property is read whole before it is
# searched: `grep -q` stopping early would make xprop fail with SIGPIPE under pipefail.
has_icon() {
  local property
  property=$(xprop -id "$intro" _NET_WM_ICON 2>/dev/null) || return 1
  [[ $property == *"Icon ("* ]]
}
icon=no
for _ in $(seq 50); do
  if has_icon; then
    icon=yes
    break
  fi
  sleep 0.1
done
if [[ $icon != yes ]]; then
  echo "FAIL: the intro window has no icon" >&2
  exit 1
fi
press_until "$intro" F2 title_shown
title=$(wait_window "Snakes And Ladders")
echo "the title screen is up"
press_until "$title" F3 farewell_shown
farewell=$(wait_window " Snakes And Ladders")
echo "the farewell box is up"
press_until "$farewell" Return ended
status=0
wait "$app" || status=$?
app=""
if ((status != 0)); then
  echo "FAIL: the program ended with status $status" >&2
  exit 1
fi
echo "the program ended with status 0"
