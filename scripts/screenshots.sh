#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's screenshots from the real program: the title screen, and a game for three
# players in progress on the board. It runs the program on its own X server (Xvfb) with a window
# manager (openbox), started by with-desktop.sh, answers it as a player would with xdotool (Enter on the boxes, F2, the
# keyboard on the player count, clicks on the board's buttons) and grabs the screen with
# ImageMagick's import. Writes docs/title.png and docs/board.png.
# Usage: scripts/screenshots.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
program=$build/screens/snakes-and-ladders
# The windows are found by their English titles: the game speaks English here.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
[[ -x $program ]] || { echo "no $program: build first (scripts/setup.sh)" >&2; exit 1; }

[[ ${SNL_DESKTOP:-} == up ]] || exec "$here/with-desktop.sh" "$0" "$@"

app=""
cleanup() { [[ -n $app ]] && kill "$app" 2>/dev/null || true; }
trap cleanup EXIT

"$program" &
app=$!

windows() { xdotool search --all --onlyvisible --pid "$app" --name "^$1\$" 2>/dev/null || true; }
wait_window() {
  local ids
  for _ in $(seq 300); do
    ids=$(windows "$1")
    [[ -n $ids ]] && { head -n 1 <<<"$ids"; return 0; }
    kill -0 "$app" 2>/dev/null || { echo "the program ended" >&2; return 1; }
    sleep 0.1
  done
  echo "no window '$1'" >&2
  return 1
}
key() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true; xdotool key "$2"; }
# Grabs the window's area of the screen, from its top left corner, at most $3 x $4 pixels.
grab() {
  # xwininfo gives the window's place on the screen (xdotool adds the frame's title bar twice).
  local info x y width height
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/^ *Width: *//p' <<<"$info")
  height=$(sed -n 's/^ *Height: *//p' <<<"$info")
  local w=$((width < $3 ? width : $3)) h=$((height < $4 ? height : $4))
  import -window root -crop "${w}x${h}+${x}+${y}" +repage -resize "$5" -strip -colors 256 "PNG8:$2"
  echo "wrote $2 ($(identify -format '%wx%h' "$2"), $(du -k "$2" | cut -f1) KB)"
}

mkdir -p "$root/docs"
key "$(wait_window "Snakes And Ladders")" Return   # the greeting box
key "$(wait_window BRINDOR)" F2                   # skip the intro
while [[ -n $(windows BRINDOR) ]]; do sleep 0.1; done
title=$(wait_window "Snakes And Ladders")
sleep 1                                            # let the window draw itself
grab "$title" "$root/docs/title.png" 700 690 '100%'

key "$title" Return                                # "Click Here to play Vorn" has the focus
count=$(wait_window "Player Selection")
sleep 0.5
key "$count" Down                                  # "3 Players"
key "$count" Tab                                   # to Confirm
key "$count" Return

# The board: its own window and the boxes share the caption; the board is the large one.
board=""
for _ in $(seq 300); do
  for id in $(windows "Snakes And Ladders"); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    ((HEIGHT > 600)) && board=$id
  done
  [[ -n $board ]] && break
  # The "Get Ready" box is up over the hidden board.
  for id in $(windows "Get Ready"); do key "$id" Return; done
  sleep 0.1
done
[[ -n $board ]] || { echo "no board" >&2; exit 1; }
sleep 0.5

# The buttons' centres in the window: below the menu bar, at their places in the layout.
menu=22
click() {
  xdotool mousemove --window "$board" "$1" "$((menu + $2))" click 1
}
box() { windows "Snakes And Ladders" | { grep -v "^$board\$" || true; } | head -n 1; }
close_boxes() {
  local id
  for _ in $(seq 50); do
    id=$(box)
    if [[ -z $id ]]; then
      sleep 0.3
      [[ -z $(box) ]] && return 0
      continue
    fi
    key "$id" Return
    sleep 0.15
  done
}
click 36 400                                       # "Let's Start!"
close_boxes
rolls=0
while ((rolls < 18)); do
  kill -0 "$app" 2>/dev/null || { echo "the game ended before the picture; run again" >&2; exit 1; }
  click 36 440                                     # "Roll the Die!"
  close_boxes
  rolls=$((rolls + 1))
done
sleep 0.5
grab "$board" "$root/docs/board.png" 980 900 900x
