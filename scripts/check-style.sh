#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the sources against the project's style: clang-format (.clang-format) over every C++
# file of ours, clang-tidy (.clang-tidy) over the sources of the engine, the screens and the
# program's start (app/), using the compile commands that a build exports.
# Usage: scripts/check-style.sh [format|tidy|all] [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
what=${1:-all}
build=${2:-$root/build}
cd "$root"

sources() { find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort; }

check_format() {
  local dirs=()
  for d in engine geometry screens app art tests bench; do [[ -d $d ]] && dirs+=("$d"); done
  sources "${dirs[@]}" | xargs clang-format --dry-run --Werror
  echo "clang-format: every source follows .clang-format"
}

check_tidy() {
  if [[ ! -f $build/compile_commands.json ]]; then
    echo "no $build/compile_commands.json: build first (the build exports it)" >&2
    return 1
  fi
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  # Headers are checked where the sources include them; Qt's generated files are not ours.
  sources engine screens app | grep '\.cpp$' |
    xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet --warnings-as-errors='*' \
      --header-filter="^$root/(engine|geometry|screens|app)/"
  echo "clang-tidy: engine/, screens/ and app/ are clean"
}

case $what in
  format) check_format ;;
  tidy) check_tidy ;;
  all) check_format && check_tidy ;;
  *) echo "usage: $0 [format|tidy|all] [build-dir]" >&2; exit 2 ;;
esac
