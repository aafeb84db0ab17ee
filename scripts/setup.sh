#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that are missing, then configures and builds the game with one of
# the CMake presets of CMakePresets.json (dev, release, sanitizers, package).
# Usage: scripts/setup.sh [build-dir] [extra cmake arguments...]
# Environment: PRESET (default dev), BUILD_TYPE (overrides the preset's build type),
#   SNL_WERROR=ON (warnings are errors, as in CI), JOBS (parallel jobs, default: the cores),
#   CXX (the compiler, read when a build folder is first configured), TARGET (build only this
#   target and what it needs, such as snakes-and-ladders; default: everything).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
shift || true

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  # The status read whole, then compared: a reader that stops at its first match would cut the
  # writer short, and under pipefail the package would count as missing.
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ $status == *"install ok installed"* ]] || missing+=("$pkg")
done < "$here/packages.txt"

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

args=(--preset "${PRESET:-dev}" -B "$build")
[[ -n ${BUILD_TYPE:-} ]] && args+=("-DCMAKE_BUILD_TYPE=$BUILD_TYPE")
[[ -n ${SNL_WERROR:-} ]] && args+=("-DSNL_WERROR=$SNL_WERROR")
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
(cd "$root" && cmake "${args[@]}" "$@")
cmake --build "$build" -j "$jobs" ${TARGET:+--target "$TARGET"}
