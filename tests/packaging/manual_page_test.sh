#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual page typesets without a single warning from man or groff, and the typeset page
# tells what a player and a packager look for: the sections, every key of the game, the
# options, and the environment that chooses the display.
# Usage: manual_page_test.sh PAGE
set -uo pipefail
page=$1
# The page is English; a locale the machine lacks would make man complain of it, not of the page.
export LC_ALL=C.UTF-8
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man and groff complain: $warnings"

text=$(MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | col -b)
[[ $text == *"SNAKES-AND-LADDERS(6)"* ]] || fail "not page 6 of snakes-and-ladders"
for section in NAME SYNOPSIS DESCRIPTION "HOW TO PLAY" KEYS OPTIONS ENVIRONMENT; do
  grep -qx "$section" <<<"$text" || fail "no section $section"
done
# The keys, each at the start of its entry.
for key in F2 F3 Tab "Enter, space"; do
  grep -qE "^ +$key( |$)" <<<"$text" || fail "the key $key is not described"
done
# The options, each at the start of its entry, and the exit status of a refused command line.
for option in "-h, --help" "-v, --version" "-platform name" "-display display" "-style style" \
  "-qwindowtitle title"; do
  grep -qE "^ +$option( |$)" <<<"$text" || fail "the option $option is not described"
done
flat=$(tr -s ' \n' '  ' <<<"$text")
[[ $flat == *"2 for an unknown option"* ]] || fail "the exit status of a refused option is missing"
for variable in DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; do
  grep -qE "^ +$variable$" <<<"$text" || fail "the environment variable $variable is not described"
done
((failures == 0)) || exit 1
echo "the manual page typesets cleanly and describes the keys, the options and the environment"
