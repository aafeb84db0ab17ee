#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a new Debian 12 machine, as a new user would: a fresh root made from the
# package registry with mmdebstrap (the apt variant: the base system and apt, nothing more), a
# clean clone of this checkout's HEAD inside it, and the command run there with chroot. The
# default command is the README's test command, so a package missing from scripts/packages.txt
# makes it fail. The root is removed afterwards, on every way out, once nothing is mounted in it.
# Usage: scripts/fresh-root.sh [command]   (as root; default: scripts/test.sh)
# Environment: FRESH_ROOT_DIR (the folder to make the root in, default a new one under TMPDIR),
#   FRESH_ROOT_KEEP=1 (keep the root afterwards), JOBS, CXX, SNL_WERROR, PRESET and BUILD_DIR
#   (passed in; BUILD_DIR names a folder inside the root),
#   FRESH_ROOT_SOURCES (an apt sources file for mmdebstrap; default this machine's Debian one).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(dirname "$here")
command=${1:-scripts/test.sh}

if [[ $(id -u) -ne 0 ]]; then
  echo "fresh-root.sh: must run as root (mmdebstrap, mount and chroot)" >&2
  exit 2
fi
if ! command -v mmdebstrap >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends mmdebstrap
fi
sha=$(git -C "$src" rev-parse HEAD)
if [[ -n $(git -C "$src" status --porcelain --untracked-files=no) ]]; then
  echo "fresh-root.sh: note: uncommitted changes are not in the clone of $sha" >&2
fi

top=${FRESH_ROOT_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/snl-fresh-root.XXXXXX")}
mkdir -p "$top"
top=$(cd "$top" && pwd -P)
root=$top/root
log=$top/mmdebstrap.log

mounted=()
# Every process still running in the root (the command's, and any it left behind): they would
# keep its mounts busy.
stop_inside() {
  local signal link pid any
  for signal in TERM KILL; do
    any=""
    for link in /proc/[0-9]*/root; do
      [[ $(readlink "$link" 2>/dev/null) == "$root" ]] || continue
      pid=${link#/proc/}
      pid=${pid%/root}
      kill "-$signal" "$pid" 2>/dev/null && any=yes
    done
    [[ -n $any ]] || return 0
    sleep 2
  done
}
unmount_all() {
  # Innermost first; a recursive bind goes with its submounts.
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R "${mounted[i]}" 2>/dev/null || umount -R -l "${mounted[i]}" 2>/dev/null || true
  done
  mounted=()
}
cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  [[ -d $root ]] && stop_inside
  unmount_all
  if [[ ${FRESH_ROOT_KEEP:-} == 1 ]]; then
    echo "fresh-root.sh: kept $root" >&2
  elif grep -q " $root[/ ]" /proc/mounts; then
    # Never delete through a mount: the host's /dev or /sys would go with it.
    echo "fresh-root.sh: left $root: something is still mounted inside" >&2
    status=1
  else
    rm -rf "$root"
    [[ -n ${FRESH_ROOT_DIR:-} ]] || rm -rf "$top"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

start=$SECONDS
sources=${FRESH_ROOT_SOURCES:-/etc/apt/sources.list.d/debian.sources}
mirror=()
[[ -f $sources ]] && mirror=("$sources")
echo "== fresh root: mmdebstrap bookworm in $root"
if ! mmdebstrap --variant=apt --include=ca-certificates,sudo bookworm "$root" "${mirror[@]}" \
  > "$log" 2>&1; then
  echo "fresh-root.sh: mmdebstrap failed:" >&2
  tail -n 20 "$log" >&2
  exit 2
fi

# A clean clone of the commit, as CI and a new user get it: untracked and ignored files stay out.
git clone -q --no-local "$src" "$root/work/src"
git -C "$root/work/src" checkout -q --detach "$sha"

mount_in() {
  local target=$root/$1
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounted+=("$target")
}
mount_in proc -t proc -o nosuid,nodev,noexec proc
# Recursive binds of the host's /sys and /dev (with /dev/pts and /dev/shm), made slaves so that
# unmounting them here cannot unmount anything of the host's.
mount_in sys --rbind /sys
mount --make-rslave "$root/sys"
mount_in dev --rbind /dev
mount --make-rslave "$root/dev"
mount_in run -t tmpfs -o mode=0755,nosuid,nodev tmpfs
echo "== fresh root: $(( SECONDS - start )) s to make it; running: $command"

env=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb
     LANG=C.UTF-8 CI=true)
for variable in JOBS CXX SNL_WERROR PRESET BUILD_DIR; do
  [[ -n ${!variable:-} ]] && env+=("$variable=${!variable}")
done
# In the background, so that a signal to this script is handled at once, not after the command.
status=0
chroot "$root" /usr/bin/env -i "${env[@]}" bash -c "cd /work/src && $command" < /dev/null &
wait $! || status=$?
echo "== fresh root: status $status after $(( SECONDS - start )) s"
exit "$status"
