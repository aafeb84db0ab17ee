#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package in a build folder of its own, reused by later runs, and lintian
# finds no error and no warning in it (scripts/package.sh --check).
# Usage: package_test.sh SOURCE_DIR PACKAGE_BUILD_DIR
# Exits 77 (skipped) where lintian is not installed.
set -euo pipefail
source_dir=$1 build=$2
if ! command -v lintian >/dev/null; then
  echo "SKIPPED: lintian is not installed (Debian package lintian)"
  exit 77
fi
bash "$source_dir/scripts/package.sh" --check "$build"
