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
# With SNL_SHOTS=folder it writes every screen whole instead (intro, title, count, the "Get
# Ready" box, board) into that folder, on the screen that SNL_SCREEN and SNL_TOP_BAR give
# (with-desktop.sh) and at any QT_SCALE_FACTOR: the look of the game on a laptop or a netbook.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
program=$build/app/snakes-and-ladders
# The windows are found by their English titles: the game speaks English here. The boxes' titles
# are the tests' table's (tests/screens/boxes.json).
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
[[ -x $program ]] || { echo "no $program: build first (scripts/setup.sh)" >&2; exit 1; }
box_title() {
  python3 -c 'import json, sys
boxes = {box["name"]: box for box in json.load(open(sys.argv[1], encoding="utf-8"))["boxes"]}
print(boxes[sys.argv[2]]["title"])' "$root/tests/screens/boxes.json" "$1"
}
greeting_title=$(box_title kGreeting)
ready_title=$(box_title kReady)
game_title=$(box_title kStart)   # every box of the board's game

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

shots=${SNL_SHOTS:-}
mkdir -p "$root/docs" ${shots:+"$shots"}
key "$(wait_window "$greeting_title")" Return     # the greeting box
intro=$(wait_window BRINDOR)
if [[ -n $shots ]]; then
  sleep 5                                          # the intro's four steps, up to the logo
  grab "$intro" "$shots/intro.png" 9999 9999 '100%'
fi
key "$intro" F2                                    # skip the intro
while [[ -n $(windows BRINDOR) ]]; do sleep 0.1; done
title=$(wait_window "Snakes And Ladders")
sleep 1                                            # let the window draw itself
if [[ -n $shots ]]; then
  grab "$title" "$shots/title.png" 9999 9999 '100%'
else
  grab "$title" "$root/docs/title.png" 700 690 '100%'
fi

key "$title" Return                                # "Click Here to play Vorn" has the focus
count=$(wait_window "Player Selection")
sleep 0.5
key "$count" Down                                  # "3 Players"
key "$count" Tab                                   # to Confirm
[[ -n $shots ]] && grab "$count" "$shots/count.png" 9999 9999 '100%'
key "$count" Return

# The board: its own window and the boxes share the caption; the board is the large one.
board=""
for _ in $(seq 300); do
  for id in $(windows "Snakes And Ladders"); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    ((WIDTH > 700)) && board=$id
  done
  [[ -n $board ]] && break
  # The "Get Ready" box is up over the hidden board.
  for id in $(windows "$ready_title"); do
    if [[ -n $shots && ! -f $shots/box.png ]]; then
      sleep 0.5
      grab "$id" "$shots/box.png" 9999 9999 '100%'
    fi
    key "$id" Return
  done
  sleep 0.1
done
[[ -n $board ]] || { echo "no board" >&2; exit 1; }
sleep 0.5

# The buttons' centres in the window: below the menu bar, at their places in the layout, shrunk
# with the board's scene when the client area cannot hold its 976 x 889 pixels.
menu=22
eval "$(xdotool getwindowgeometry --shell "$board")"
# X counts device pixels: QT_SCALE_FACTOR logical pixels' worth each.
ratio=${QT_SCALE_FACTOR:-1}
factor=$(awk -v w="$WIDTH" -v h="$HEIGHT" -v m="$menu" -v r="$ratio" 'BEGIN {
  w /= r; h = h / r - m
  f = 1; if (w < 976 || h < 889) { f = (w - 1) / 976; if ((h - 1) / 889 < f) f = (h - 1) / 889 }
  print f }')
click() {
  local x y
  x=$(awk -v v="$1" -v f="$factor" -v r="$ratio" 'BEGIN { printf "%d", v * f * r }')
  y=$(awk -v v="$2" -v f="$factor" -v r="$ratio" -v m="$menu" 'BEGIN { printf "%d", (m + v * f) * r }')
  xdotool mousemove --window "$board" "$x" "$y" click 1
}
# The first of the game's windows that is not the board (read whole first: a `head` would cut
# the writer short, which pipefail counts as a failure).
box() {
  local id
  for id in $(windows "$game_title"); do
    [[ $id != "$board" ]] && { echo "$id"; return 0; }
  done
  return 0
}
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
if [[ -n $shots ]]; then
  grab "$board" "$shots/board.png" 9999 9999 '100%'
else
  grab "$board" "$root/docs/board.png" 980 900 900x
fi
