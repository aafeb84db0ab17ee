#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the sources says its copyright and licence the REUSE way (a header, or
# .reuse/dep5 for files that cannot carry one), and every licence named has its text in
# LICENSES/. Files that git ignores (the build folders) are not looked at.
# Usage: reuse_test.sh SOURCE_DIR
# Exits 77 (skipped) where reuse is not installed.
set -euo pipefail
source_dir=$1
if ! command -v reuse >/dev/null; then
  echo "SKIPPED: reuse is not installed (Debian package reuse)"
  exit 77
fi
reuse --root "$source_dir" lint
