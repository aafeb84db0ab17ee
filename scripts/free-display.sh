# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later


# shellcheck shell=bash
# Sourced, not run: free_display prints an X display number that no X server uses: no socket or
# lock file here, and no abstract socket of that name, which X servers share with every root on
# the machine (a chroot, or the host around it; xvfb-run -a looks at lock files only).
# The numbers come from SNL_DISPLAYS ("FIRST-LAST"; default 100-8999), so that a caller can keep
# the suite to a range of displays. It starts at a random number of the range, so that tests
# started at once rarely meet, and fails when every number of the range is taken.
free_display() {
  local range=${SNL_DISPLAYS:-100-8999} first last
  if [[ ! $range =~ ^([0-9]+)-([0-9]+)$ ]] || ((BASH_REMATCH[1] > BASH_REMATCH[2])); then
    echo "free_display: SNL_DISPLAYS must be FIRST-LAST, not '$range'" >&2
    return 2
  fi
  first=$((10#${BASH_REMATCH[1]}))
  last=$((10#${BASH_REMATCH[2]}))
  local size=$((last - first + 1)) start n i sockets
  sockets=$(cat /proc/net/unix 2>/dev/null || true)
  start=$(((RANDOM << 15 | RANDOM) % size))
  for ((i = 0; i < size; i++)); do
    n=$((first + (start + i) % size))
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    [[ $'\n'$sockets$'\n' == *"/tmp/.X11-unix/X$n"$'\n'* ]] && continue
    echo "$n"
    return 0
  done
  echo "free_display: every display of $range is taken" >&2
  return 1
}
