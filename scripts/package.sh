#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of the game (the package preset: a release build without the tests,
# the program in /usr/games, compiled with Debian's packaging flags from dpkg-buildflags) and
# prints its path and fields. The package has a homepage: SNL_HOMEPAGE when given (as a cmake
# argument after the build folder, kept in its cache), else a placeholder under the reserved
# example domain, which the script points out with the other settings a distribution must give.
# With --check it then runs lintian on the package and fails on any error or warning.
# With --try it then installs the package with apt-get, starts the installed program from its
# desktop entry under Xvfb (as the packaging test does), and removes the package again.
# Usage: scripts/package.sh [--check|--try] [build-dir [cmake arguments...]]
#   (default build-dir: build-package), e.g.
#   scripts/package.sh build-package -DSNL_HOMEPAGE=https://games.example.net/snakes/
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
mode=build
case ${1:-} in
  --check) mode=check; shift ;;
  --try) mode=try; shift ;;
  -*) echo "usage: $0 [--check|--try] [build-dir [cmake arguments...]]" >&2; exit 2 ;;
esac
build=${1:-$root/build-package}
shift || true
if [[ $mode == check ]] && ! command -v lintian >/dev/null; then
  echo "package.sh --check needs lintian (Debian package lintian)" >&2
  exit 1
fi

# The flags a Debian package build uses (all the hardening, optimisation, reproducible paths),
# and warnings never errors there, as in a distribution's build.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
SNL_WERROR= PRESET=package "$here/setup.sh" "$build" "-DCMAKE_CXX_FLAGS=$cxxflags" \
  "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "$@"
rm -f "$build"/package/*.deb
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package" >/dev/null
deb=$(ls "$build"/package/*.deb)
echo "$deb"
dpkg-deb --field "$deb" Package Version Depends Recommends Homepage

# What still names the example domain, or nothing, and must be set before the package is
# published: the application id, the homepage and the screenshots.
setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
homepage=$(dpkg-deb --field "$deb" Homepage)
[[ -n $homepage ]] || { echo "the package has no homepage" >&2; exit 1; }
placeholders=()
[[ $(setting SNL_APP_ID) == org.example.* ]] &&
  placeholders+=("SNL_APP_ID (now $(setting SNL_APP_ID), under the reserved example domain)")
[[ -z $(setting SNL_HOMEPAGE) ]] &&
  placeholders+=("SNL_HOMEPAGE (the package names $homepage, under the reserved example domain)")
[[ -z $(setting SNL_SCREENSHOT_URL) ]] &&
  placeholders+=("SNL_SCREENSHOT_URL (none: a software centre shows no screenshots)")
if ((${#placeholders[@]})); then
  echo "Before publishing this package, set:"
  printf '  %s\n' "${placeholders[@]}"
fi

case $mode in
  check)
    # Errors and warnings fail; the informational tags are shown too, for the record.
    lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb"
    echo "lintian: no error and no warning on $(basename "$deb")"
    ;;
  try)
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb"
    status=0
    id=$(setting SNL_APP_ID)
    bash "$root/scripts/with-desktop.sh" bash "$root/tests/packaging/installed_program_test.sh" \
      /usr/games "/usr/share/applications/$id.desktop" || status=$?
    DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq snakes-and-ladders
    exit "$status"
    ;;
esac
