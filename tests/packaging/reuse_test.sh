#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the sources says its copyright and licence the REUSE way (a header, or
# .reuse/dep5 for files that cannot carry one), and every licence named has its text in
# LICENSES/. In a git checkout the files that git tracks are checked, as they are in the work
# tree: build folders and a developer's untracked notes or logs are not part of the sources.
# Usage: reuse_test.sh SOURCE_DIR
# Exits 77 (skipped) where reuse is not installed.
set -euo pipefail
source_dir=$1
if ! command -v reuse >/dev/null; then
  echo "SKIPPED: reuse is not installed (Debian package reuse)"
  exit 77
fi
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  exec reuse --root "$source_dir" lint
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
while IFS= read -r -d '' file; do
  # A tracked file deleted in the work tree is gone from the sources too.
  [[ -e $source_dir/$file ]] || continue
  mkdir -p "$copy/$(dirname "$file")"
  cp -p "$source_dir/$file" "$copy/$file"
done < <(git -C "$source_dir" ls-files -z)
reuse --root "$copy" lint
