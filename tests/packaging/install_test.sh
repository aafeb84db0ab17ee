#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that every file a desktop needs is there and
# that the files agree with one another: the desktop entry's Exec and Icon name installed files,
# the metainfo launches the installed desktop entry, each PNG icon has the size of its folder.
# Usage: install_test.sh BUILD_DIR PREFIX APP_ID VERSION
set -euo pipefail
build=$1 prefix=$2 id=$3 version=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/bin/snakes-and-ladders
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icons=$prefix/share/icons/hicolor

[[ -x $program ]] || fail "no program at $program"
if ldd "$program" | grep -q 'not found'; then fail "the program misses libraries"; fi
[[ -f $desktop ]] || fail "no desktop entry at $desktop"
[[ -f $metainfo ]] || fail "no metainfo at $metainfo"

key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
if [[ -f $desktop ]]; then
  [[ $(key Name) == "Snakes And Ladders" ]] || fail "desktop Name is '$(key Name)'"
  [[ $(key Type) == Application ]] || fail "desktop Type is '$(key Type)'"
  [[ ";$(key Categories)" == *";Game;"* && ";$(key Categories)" == *";BoardGame;"* ]] ||
    fail "desktop Categories are '$(key Categories)'"
  exec_program=$(key Exec | awk '{print $1}')
  [[ -x $prefix/bin/$exec_program ]] || fail "desktop Exec '$exec_program' is not in bin/"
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
  grep -q '<screenshot' "$metainfo" || fail "metainfo has no screenshot"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
fi

((failures == 0)) || exit 1
echo "installed into $prefix: program, desktop entry, metainfo and icons all in place"
