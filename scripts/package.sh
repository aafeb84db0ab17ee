#!/usr/bin/env bash
# Builds the Debian package of the game (a release build, without the tests) and prints its path.
# With --try it then installs the package with apt-get, starts the installed program from its
# desktop entry under Xvfb (as the packaging test does), and removes the package again.
# Usage: scripts/package.sh [--try] [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
try=false
if [[ ${1:-} == --try ]]; then
  try=true
  shift
fi
build=${1:-$root/build-package}

BUILD_TYPE=${BUILD_TYPE:-Release} "$here/setup.sh" "$build" -DSNL_BUILD_TESTS=OFF -DSNL_BUILD_BENCH=OFF
rm -f "$build"/package/*.deb
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package" >/dev/null
deb=$(ls "$build"/package/*.deb)
echo "$deb"
dpkg-deb --field "$deb" Package Version Depends

if $try; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb"
  status=0
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$root/tests/packaging/installed_program_test.sh" \
    /usr /usr/share/applications/io.github.snakesandladders.SnakesAndLadders.desktop || status=$?
  DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq snakes-and-ladders
  exit "$status"
fi
