#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh prefix and checks that every file a desktop needs is there and
# that the files agree with one another: the desktop entry's Exec and Icon name installed files,
# the metainfo launches the installed desktop entry, each PNG icon has the size of its folder;
# the manual page, the copyright file and the changelog are there; the metainfo and the desktop
# entry name no web address but the homepage, the screenshot folder and the other addresses the
# build was given.
# Usage: install_test.sh BUILD_DIR PREFIX APP_ID VERSION PROGRAM_DIR HOMEPAGE SCREENSHOT_URL URLS
#   (HOMEPAGE and SCREENSHOT_URL may be empty: none given; URLS is a blank-separated list of the
#   bug tracker, help, translation and source addresses given, maybe none)
set -euo pipefail
build=$1 prefix=$2 id=$3 version=$4 program_dir=$5 homepage=$6 screenshots=$7
read -r -a urls <<<"${8:-}"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/$program_dir/snakes-and-ladders
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icons=$prefix/share/icons/hicolor

# Whether the program $1 misses a library: prints ldd's lines of the missing ones, or why ldd
# could not tell, which counts as missing. ldd's listing is read whole before it is searched: a
# reader that stops at its first find would cut ldd short, and under pipefail the missing
# library would pass.
misses_libraries() {
  local listing
  listing=$(ldd "$1" 2>&1) || { echo "ldd cannot read $1: $listing"; return 0; }
  grep 'not found' <<<"$listing"
}

# The check on a copy of the program whose first library is renamed, in the dynamic section's
# names, to one no library has (the same length, so that the file stays whole).
misses_libraries_is_seen() {
  local dynamic needed copy
  dynamic=$(LC_ALL=C readelf -d "$program") || { fail "readelf cannot read $program"; return; }
  needed=$(sed -n '/(NEEDED)/{s/.*\[\(.*\)\]$/\1/p;q}' <<<"$dynamic")
  [[ -n $needed ]] || { fail "$program needs no library: no copy to check the check with"; return; }
  copy=$fixture/snakes-and-ladders
  SNL_NEEDED=$needed perl -0777 -pe \
    's/\0\Q$ENV{SNL_NEEDED}\E\0/"\0" . ("x" x length $ENV{SNL_NEEDED}) . "\0"/e' \
    "$program" > "$copy" || { fail "perl could not copy $program"; return; }
  chmod +x "$copy"
  if cmp -s "$program" "$copy"; then
    fail "no copy of $program without $needed could be made"
  elif ! misses_libraries "$copy" > /dev/null; then
    fail "the library check passes a copy of the program whose $needed is missing"
  fi
}

[[ -x $program ]] || fail "no program at $program"
if [[ -x $program ]]; then
  missing=$(misses_libraries "$program") && fail "the program misses libraries: $missing"
  fixture=$(mktemp -d)
  trap 'rm -rf "$fixture"' EXIT
  misses_libraries_is_seen
fi
[[ -f $desktop ]] || fail "no desktop entry at $desktop"
[[ -f $metainfo ]] || fail "no metainfo at $metainfo"

# The first line of the key $1 (sed stops there itself: no reader to cut it short).
key() { sed -n "/^$1=/{s///p;q}" "$desktop"; }
if [[ -f $desktop ]]; then
  [[ $(key Name) == "Snakes And Ladders" ]] || fail "desktop Name is '$(key Name)'"
  [[ $(key Type) == Application ]] || fail "desktop Type is '$(key Type)'"
  [[ ";$(key Categories)" == *";Game;"* && ";$(key Categories)" == *";BoardGame;"* ]] ||
    fail "desktop Categories are '$(key Categories)'"
  exec_program=$(key Exec | awk '{print $1}')
  [[ -x $prefix/$program_dir/$exec_program ]] ||
    fail "desktop Exec '$exec_program' is not in $program_dir/"
  [[ $(key Icon) == "$id" ]] || fail "desktop Icon is '$(key Icon)', not '$id'"
fi

icon=$(key Icon 2>/dev/null || true)
svg=$icons/scalable/apps/$icon.svg
if [[ -f $svg ]]; then
  grep -q '<svg' "$svg" || fail "$svg is not an SVG picture"
else
  fail "no scalable icon at $svg"
fi
for n in 16 24 32 48 64 128 256; do
  png=$icons/${n}x${n}/apps/$icon.png
  if [[ ! -f $png ]]; then fail "no ${n}px icon at $png"; continue; fi
  # The PNG header: the signature, then the IHDR chunk with width and height (big-endian).
  read -r -d '' -a b < <(od -An -tu1 -N24 "$png") || true
  [[ ${b[1]}${b[2]}${b[3]} == 807871 ]] || { fail "$png is not a PNG"; continue; }
  width=$(( (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19] ))
  height=$(( (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23] ))
  [[ $width == "$n" && $height == "$n" ]] || fail "$png is ${width}x${height}, not ${n}x${n}"
done

if [[ -f $metainfo ]]; then
  grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [[ -f $prefix/share/applications/$launchable ]] ||
    fail "metainfo launches '$launchable', which is not installed"
  grep -q '<content_rating type="oars-' "$metainfo" || fail "metainfo has no content rating"
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "metainfo names no project licence GPL-3.0-or-later"
  grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" ||
    fail "metainfo's own licence is not CC0-1.0"
  if [[ -n $screenshots ]]; then
    for shot in board title; do
      grep -q "<image>${screenshots%/}/$shot.png</image>" "$metainfo" ||
        fail "metainfo has no screenshot $shot.png from $screenshots"
    done
  elif grep -q '<screenshot' "$metainfo"; then
    fail "metainfo has screenshots, but no screenshot folder was given"
  fi
  if [[ -n $homepage ]]; then
    grep -q "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "metainfo has no homepage"
  elif grep -q '<url type="homepage"' "$metainfo"; then
    fail "metainfo names a homepage, but none was given"
  fi
  for url in ${urls[@]+"${urls[@]}"}; do
    grep -qE "<url type=\"[a-z-]+\">$url</url>" "$metainfo" || fail "metainfo does not name $url"
  done
  grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
fi

# Every web address in the files a software centre shows is one that the build was given.
for file in "$desktop" "$metainfo"; do
  [[ -f $file ]] || continue
  while read -r url; do
    [[ -n $homepage && $url == "$homepage"* ]] && continue
    [[ -n $screenshots && $url == "${screenshots%/}/"* ]] && continue
    [[ " ${urls[*]-} " == *" $url "* ]] && continue
    fail "$(basename "$file") names $url, which the build was not given"
  done < <(grep -oE 'https?://[^<>" ]+' "$file" || true)
done

man_page=$prefix/share/man/man6/snakes-and-ladders.6.gz
if [[ -f $man_page ]]; then
  gzip -t "$man_page" || fail "$man_page is not a whole gzip file"
  # Read whole before it is searched: a reader that stops early would fail the pipe.
  page=$(zcat "$man_page")
  grep -q '^\.TH SNAKES-AND-LADDERS 6 ' <<<"$page" || fail "$man_page is not page 6"
else
  fail "no manual page at $man_page"
fi
docs=$prefix/share/doc/snakes-and-ladders
if [[ -f $docs/copyright ]]; then
  read -r format < "$docs/copyright"
  [[ $format == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "$docs/copyright is not machine-readable"
  grep -q '^License: GPL-3+$' "$docs/copyright" || fail "$docs/copyright names no GPL-3+"
else
  fail "no copyright file at $docs/copyright"
fi
if [[ -f $docs/changelog.gz ]]; then
  changes=$(zcat "$docs/changelog.gz")
  [[ ${changes%%$'\n'*} == "snakes-and-ladders ($version) "* ]] ||
    fail "$docs/changelog.gz does not start with version $version"
else
  fail "no changelog at $docs/changelog.gz"
fi

((failures == 0)) || exit 1
echo "installed into $prefix: program, desktop entry, metainfo, icons, manual page, copyright" \
  "and changelog all in place"
