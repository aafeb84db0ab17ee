#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line, with no display and on an X server: --help and --version answer on standard
# output with status 0 and no window; an unknown option or an argument gets one line naming it
# and the usage on standard error, status 2 and no window, and so does a style Qt has not got;
# help or a version that cannot be written out (a full disk, a closed standard output) is one
# line, "write error" and the reason, and status 1; Qt's own options reach Qt. With no display,
# the help, the refusals, the write error and the display's line speak the player's language.
# Usage: command_line_test.sh PROGRAM VERSION [LANGUAGES]
#   LANGUAGES lists the languages the game speaks ("de el es ..."): each must have a row below.
# Exits 77 (skipped) where Xvfb, xdotool, xprop or openbox is missing.
set -uo pipefail
program=$1 version=$2 spoken=${3:-}
for tool in Xvfb xdotool xprop openbox; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/displays.sh"
trap stop_displays EXIT
start_x11 || exit 1
start_window_manager || exit 1
ulimit -c 0
out=$XDG_RUNTIME_DIR/out err=$XDG_RUNTIME_DIR/err
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program with no display or on the X server ($1: none or x11) and the arguments; it
# must end by itself.
run() {
  local where=$1
  shift
  local display=()
  [[ $where == x11 ]] && display=(DISPLAY="$X11_DISPLAY")
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE="${language:-}" "${display[@]}" \
    timeout 20 "$program" "$@" > "$out" 2> "$err" || status=$?
}

for where in none x11; do
  for help in --help -h -help; do
    run "$where" "$help"
    [[ $status -eq 0 ]] || fail "$where, $help: status $status"
    [[ -s $err ]] && fail "$where, $help: wrote to stderr: $(cat "$err")"
    grep -q '^Usage: .*snakes-and-ladders \[options\]$' "$out" || fail "$where, $help: no usage line"
    for option in "-h, --help" "-v, --version" "--platform <name>" "--style <style>" \
      "--qwindowtitle <title>" "--display <display>"; do
      grep -qF -- "$option" "$out" || fail "$where, $help: the help does not list $option"
    done
  done
  for asked in --version -v; do
    run "$where" "$asked"
    [[ $status -eq 0 ]] || fail "$where, $asked: status $status"
    [[ $(cat "$out") == "Snakes And Ladders $version" ]] ||
      fail "$where, $asked: printed '$(cat "$out")', not 'Snakes And Ladders $version'"
    [[ -s $err ]] && fail "$where, $asked: wrote to stderr: $(cat "$err")"
  done
  # Refused: an unknown long, short and Qt-style option, a value missing, an argument.
  for refused in "--bogus|Unknown option 'bogus'." "-x|Unknown option 'x'." \
    "-frobnicate|Unknown option 'frobnicate'." "-platform|Missing value after '-platform'." \
    "extra|Unexpected argument 'extra'."; do
    argument=${refused%%|*} line="snakes-and-ladders: ${refused#*|}"
    run "$where" "$argument"
    [[ $status -eq 2 ]] || fail "$where, $argument: status $status, not 2"
    [[ $(head -n 1 "$err") == "$line" ]] ||
      fail "$where, $argument: first line '$(head -n 1 "$err")', not '$line'"
    grep -q '^Usage: ' "$err" || fail "$where, $argument: no usage on stderr"
    [[ -s $out ]] && fail "$where, $argument: wrote to stdout"
  done
  # A style Qt has not got: refused as any unknown value, with the styles there are.
  run "$where" -style nosuchstyle
  [[ $status -eq 2 ]] || fail "$where, -style nosuchstyle: status $status, not 2"
  first=$(head -n 1 "$err")
  [[ $first == "snakes-and-ladders: Unknown style 'nosuchstyle'; the styles are "*Fusion*. ]] ||
    fail "$where, -style nosuchstyle: first line '$first'"
  grep -q '^Usage: ' "$err" || fail "$where, -style nosuchstyle: no usage on stderr"
  [[ -s $out ]] && fail "$where, -style nosuchstyle: wrote to stdout"
  # The help and the version written to a full disk and to a closed standard output.
  for asked in --help --version; do
    for target in full closed; do
      status=0
      if [[ $target == full ]]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$asked" \
          > /dev/full 2> "$err" || status=$?
        reason="No space left on device"
      else
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$asked" \
          >&- 2> "$err" || status=$?
        reason="Bad file descriptor"
      fi
      [[ $status -eq 1 ]] || fail "$asked to a $target output: status $status, not 1"
      [[ $(wc -l < "$err") -eq 1 && $(cat "$err") == "snakes-and-ladders: write error: $reason" ]] ||
        fail "$asked to a $target output: stderr: $(cat "$err")"
    done
  done
done

# Qt's own options, with no display: the display's one line and status 1; Qt takes a style's
# name in any case.
for option in "-qwindowtitle X" "-style Fusion" "-style fusion" "-display :0.bogus"; do
  read -r -a arguments <<<"$option"
  run none "${arguments[@]}"
  [[ $status -eq 1 ]] || fail "no display, $option: status $status, not 1"
  [[ $(wc -l < "$err") -eq 1 ]] && grep -q '^snakes-and-ladders: cannot open a display' "$err" ||
    fail "no display, $option: stderr: $(cat "$err")"
done

# The player's language, from LANGUAGE, on a terminal with no display: the usage line (Qt's
# own words, which the game translates where Qt does not, as for Greek), the help's description
# of --help, an unknown option's line and the display's line, each as the language's translation
# file has it (its source where it has none).
# Each row: language|usage's start|[options]|--help's description|--bogus's line|display's line's start
translations=$(cd "$(dirname "$0")/../../translations" && pwd)
expected_row() {
  python3 - "$translations/snakes-and-ladders_$1.ts" "$1" <<'EOF_PY'
import re, sys, xml.etree.ElementTree as ET
texts = {}
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        translation = message.find("translation")
        text = translation.text if translation is not None else None
        if translation is None or translation.get("type") or not text:
            text = message.findtext("source")
        texts[(context.findtext("name"), message.findtext("source"))] = text
usage = texts[("QCommandLineParser", "Usage: %1")].split("%1")[0]
display = re.sub(r"[\s(（]+$", "", texts[("DisplayCheck", "cannot open a display (%1)")].split("%1")[0])
print("|".join([sys.argv[2], usage, texts[("QCommandLineParser", "[options]")],
                texts[("CommandLine", "Show this help and exit.")],
                texts[("QCommandLineParser", "Unknown option '%1'.")].replace("%1", "bogus"),
                display]))
EOF_PY
}
languages=()
for language in $spoken; do
  row=$(expected_row "$language") || fail "$language: its translation file cannot be read"
  languages+=("$row")
done
for row in "${languages[@]}"; do
  IFS='|' read -r language usage options help refused display_line <<<"$row"
  run none --help
  [[ $status -eq 0 ]] || fail "$language, --help: status $status"
  first=$(head -n 1 "$out")
  [[ $first == "$usage"*"snakes-and-ladders $options" ]] ||
    fail "$language, --help: first line '$first', not '$usage... $options'"
  grep -qE -- "^  -h, --help +$help\$" "$out" ||
    fail "$language, --help: no '-h, --help  $help' in: $(cat "$out")"
  if [[ $help != "Show this help and exit." ]] && grep -q 'Show this help' "$out"; then
    fail "$language, --help: English in the help"
  fi
  run none --bogus
  [[ $status -eq 2 ]] || fail "$language, --bogus: status $status, not 2"
  [[ $(head -n 1 "$err") == "snakes-and-ladders: $refused" ]] ||
    fail "$language, --bogus: first line '$(head -n 1 "$err")', not 'snakes-and-ladders: $refused'"
  grep -q "^$usage" "$err" || fail "$language, --bogus: no usage in the language on stderr"
  status=0
  env -u DISPLAY LANGUAGE="$language" timeout 20 "$program" --version > /dev/full 2> "$err" ||
    status=$?
  [[ $status -eq 1 && $(wc -l < "$err") -eq 1 ]] && ! grep -q 'write error' "$err" ||
    fail "$language, --version to a full disk: status $status, stderr: $(cat "$err")"
  run none
  [[ $status -eq 1 ]] || fail "$language, no display: status $status, not 1"
  [[ $(wc -l < "$err") -eq 1 && $(cat "$err") == "snakes-and-ladders: $display_line"* ]] ||
    fail "$language, no display: stderr: $(cat "$err")"
  echo "$language: ${first/\/*\//...\/}; $(head -n 1 "$err")"
done
language=""

# Qt's own options on the X server reach Qt: the first window's title, the window class's
# instance name, and the display named on the command line in place of DISPLAY.
app=""
window_of() {
  local window=""
  for _ in $(seq 300); do
    window=$(DISPLAY=$X11_DISPLAY xdotool search --onlyvisible --pid "$app" 2>/dev/null)
    window=${window%%$'\n'*}
    [[ -n $window ]] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  echo "$window"
}
stop_app() { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; app=""; }

# Written in each of the ways the help allows: "-option=value", "--option value", "-option value".
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$X11_DISPLAY" "$program" \
  "-qwindowtitle=Given Title" --name given-instance -style Fusion > "$out" 2> "$err" &
app=$!
window=$(window_of)
if [[ -z $window ]]; then
  fail "with Qt's options the program showed no window: $(cat "$err")"
else
  class=$(DISPLAY=$X11_DISPLAY xprop -id "$window" WM_CLASS)
  [[ $class == 'WM_CLASS(STRING) = "given-instance", '* ]] || fail "-name: $class"
  # Qt gives the title to the first main window: the intro, once the greeting box is closed.
  titled=""
  for _ in $(seq 10); do
    titled=$(DISPLAY=$X11_DISPLAY xdotool search --onlyvisible --pid "$app" --name '^Given Title$' \
      2>/dev/null)
    [[ -n $titled ]] && break
    DISPLAY=$X11_DISPLAY xdotool windowactivate --sync "$window" > /dev/null 2>&1
    DISPLAY=$X11_DISPLAY xdotool key --clearmodifiers Return
    sleep 0.5
  done
  [[ -n $titled ]] || fail "-qwindowtitle: no window is titled 'Given Title'"
  echo "Qt's options: $class; a window titled 'Given Title': ${titled:-none}"
fi
stop_app

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "-display=$X11_DISPLAY" \
  -platform=xcb > "$out" 2> "$err" &
app=$!
window=$(window_of)
[[ -n $window ]] || fail "-display $X11_DISPLAY: no window there: $(cat "$err")"
stop_app

((failures == 0)) || exit 1
echo "--help, --version, refused arguments and Qt's options behave, with and without a display"
