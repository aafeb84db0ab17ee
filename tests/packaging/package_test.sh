#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package in a build folder of its own, reused by later runs, and lintian
# finds no error and no warning in it (scripts/package.sh --check). Then the package as a store
# reads it: a homepage in its fields and in its metainfo, which validates with its developer,
# translations and short summaries, and appstreamcli compose over the package's files lists
# every language.
# Usage: package_test.sh SOURCE_DIR PACKAGE_BUILD_DIR LANGUAGES
#   LANGUAGES is a list such as "de el es fr it pt_BR".
# Exits 77 (skipped) where lintian is not installed.
set -euo pipefail
source_dir=$1 build=$2 languages=$3
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v lintian >/dev/null; then
  echo "SKIPPED: lintian is not installed (Debian package lintian)"
  exit 77
fi
bash "$source_dir/scripts/package.sh" --check "$build"

deb=$(ls "$build"/package/*.deb)
homepage=$(dpkg-deb --field "$deb" Homepage)
[[ -n $homepage ]] || { echo "FAIL: the package has no Homepage"; exit 1; }
id=$(sed -n 's/^SNL_APP_ID:[A-Z]*=//p' "$build/CMakeCache.txt")
tree=$build/package/contents
rm -rf "$tree"
dpkg-deb -x "$deb" "$tree"
bash "$here/metainfo_test.sh" "$tree/usr" "$id" "$homepage" "$languages" \
  "$here/../screens/screen-1024x600.json"
status=0
bash "$here/compose_test.sh" "$tree" /usr "$id" "$build/package/compose" "$languages" || status=$?
# Without compose the rest still counts; the compose test of the install says it is skipped.
((status == 0 || status == 77)) || exit "$status"
echo "the package has the homepage $homepage, a valid metainfo and its languages"
