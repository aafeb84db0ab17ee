#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a store learns from the installed files: appstreamcli compose, as a distribution runs it
# over a package, makes the catalog entry of the game, and it lists English (the source) and
# every language of the game, each complete.
# Usage: compose_test.sh ROOT PREFIX APP_ID WORK LANGUAGES
#   ROOT is the tree to compose, PREFIX the install prefix inside it ("/" or "/usr"), WORK a
#   folder for the catalog, LANGUAGES a list such as "de el es fr it pt_BR".
# Exits 77 (skipped) where appstreamcli has no compose (Debian package appstream-compose).
set -euo pipefail
root=$1 prefix=$2 id=$3 work=$4 languages=$5
if ! appstreamcli compose --help >/dev/null 2>&1; then
  echo "SKIPPED: appstreamcli compose is not installed (Debian package appstream-compose)"
  exit 77
fi
rm -rf "$work"
appstreamcli compose --no-net --origin=snakes-and-ladders --prefix="$prefix" \
  --result-root="$work" --print-report=full "$root"
catalog=$(find "$work" -name 'snakes-and-ladders.xml.gz' -print -quit)
[[ -n $catalog ]] || { echo "FAIL: compose wrote no catalog"; exit 1; }
entry=$(zcat "$catalog")
grep -qF "<id>$id</id>" <<<"$entry" || { echo "FAIL: the catalog has no $id"; exit 1; }

listed=$(sed -n 's:.*<lang percentage="\([0-9]*\)">\(.*\)</lang>.*:\2 \1:p' <<<"$entry" | sort)
echo "languages in the catalog:"
echo "$listed"
expected=$(for language in en_US $languages; do echo "$language 100"; done | sort)
if [[ $listed != "$expected" ]]; then
  echo "FAIL: the catalog should list, each at 100 %:"
  echo "$expected"
  exit 1
fi
echo "the catalog lists $(wc -l <<<"$listed") languages"
