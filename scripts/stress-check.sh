#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs, N times over, the tests whose verdict a busy machine could change: those on the real
# clock and the game's real timers (label real_time), on a real display server or accessibility
# bus (label platform, or a command under xvfb-run, weston or an accessibility bus), with a
# screen reader (label screen_reader), and those written in shell or Python (their pipelines),
# while stress-ng keeps the other cores busy. Then prints each test's passes and failures; the
# status is 1 when any run of any test failed.
# Usage: scripts/stress-check.sh [N]
# Environment:
#   STRESS_RUNS   the runs (N, default 10);
#   STRESS_LOAD   others (default): the tests run on STRESS_CORES, stress-ng on every other core,
#                 as CI on two cores of a busy machine; all: stress-ng on every core, the tests
#                 on every core too (unless STRESS_CORES is set); none: no load of its own,
#                 for a machine that other work keeps busy (the tests on STRESS_CORES);
#   STRESS_CORES  the cores the tests run on, for taskset (default 0,1 with others);
#   STRESS_JOBS   the tests run at once (default: the tests' cores and two more, as test.sh);
#   STRESS_TESTS  a ctest name regex that replaces the selection above;
#   STRESS_EXCLUDE a ctest name regex left out (default: lintian's package build and
#                 clang-tidy, minutes of compiling whose verdict no timing changes);
#   STRESS_LANGUAGES=1 keeps the runs in the other languages (label language), left out by
#                 default: the same code on the same timers;
#   BUILD_DIR     the build to test (default build; built beforehand, e.g. by scripts/setup.sh);
#   STRESS_LIST=1 lists the tests chosen and runs nothing.
# Each run's log is kept in BUILD_DIR/stress-check/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$(dirname "$here")/build}
runs=${1:-${STRESS_RUNS:-10}}
load=${STRESS_LOAD:-others}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [runs]" >&2; exit 2; }
[[ $load == others || $load == all || $load == none ]] ||
  { echo "STRESS_LOAD is others, all or none" >&2; exit 2; }
[[ -f $build/CTestTestfile.cmake ]] || { echo "no tests in $build: build first" >&2; exit 2; }

if ! command -v stress-ng >/dev/null; then
  echo "Installing: stress-ng"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends stress-ng
fi

# The cores: the tests' and the load's, each a list for taskset.
cores=$(nproc --all)
all_cores="0-$((cores - 1))"
if [[ $load != all ]]; then
  test_cores=${STRESS_CORES:-0,1}
else
  test_cores=${STRESS_CORES:-$all_cores}
fi
test_count=$(python3 -c '
import sys
n = 0
for part in sys.argv[1].split(","):
    low, _, high = part.partition("-")
    n += int(high or low) - int(low) + 1
print(n)' "$test_cores")
if [[ $load == all ]]; then
  load_cores=$all_cores
  load_count=$cores
elif [[ $load == none ]]; then
  load_cores=""
  load_count=0
else
  load_cores=$(python3 -c '
import sys
taken = set()
for part in sys.argv[1].split(","):
    low, _, high = part.partition("-")
    taken.update(range(int(low), int(high or low) + 1))
print(",".join(str(c) for c in range(int(sys.argv[2])) if c not in taken))' "$test_cores" "$cores")
  [[ -n $load_cores ]] || { echo "no core is left for the load: STRESS_LOAD=all" >&2; exit 2; }
  load_count=$(tr ',' '\n' <<<"$load_cores" | wc -l)
fi
jobs=${STRESS_JOBS:-$((test_count + 2))}

# The selection, from the build's own list of tests (names, labels and commands).
listing=$(ctest --test-dir "$build" --show-only=json-v1)
if [[ -n ${STRESS_TESTS:-} ]]; then
  selection=$STRESS_TESTS
else
  exclude=${STRESS_EXCLUDE-^packaging\.(package_is_lintian_clean|engine_and_screens_pass_clang_tidy)$}
  selection=$(SNL_EXCLUDE=$exclude SNL_LANGUAGES=${STRESS_LANGUAGES:-} python3 -c '
import json, os, re, sys
exclude = os.environ["SNL_EXCLUDE"]
languages = os.environ["SNL_LANGUAGES"] == "1"
wrappers = re.compile(r"(xvfb-run|with-desktop\.sh|on-wayland\.sh|wayland_keys_test\.sh|"
                      r"with-accessibility-bus\.sh|weston)$")
scripts = re.compile(r"\.(sh|py)$")
names = []
for test in json.load(sys.stdin)["tests"]:
    labels = set()
    for p in test.get("properties", []):
        if p["name"] == "LABELS":
            labels.update(p["value"])
    command = test.get("command", [])
    chosen = (labels & {"real_time", "platform", "screen_reader"}
              or any(wrappers.search(word) or scripts.search(word) for word in command))
    if not chosen or ("language" in labels and not languages):
        continue
    if exclude and re.search(exclude, test["name"]):
        continue
    names.append(re.sub(r"([.+*?()\[\]^$|\\])", r"\\\1", test["name"]))
print("^(" + "|".join(names) + ")$" if names else "")' <<<"$listing")
fi
[[ -n $selection ]] || { echo "no test to run" >&2; exit 2; }
if [[ -n ${STRESS_LIST:-} ]]; then
  ctest --test-dir "$build" -N -R "$selection"
  exit 0
fi
count=$(ctest --test-dir "$build" -N -R "$selection" | sed -n 's/^Total Tests: //p')

logs=$build/stress-check
rm -rf "$logs"
mkdir -p "$logs"
load_pid=""
stop_load() {
  if [[ -n $load_pid ]]; then
    kill -TERM -- "-$load_pid" 2>/dev/null || true
    wait "$load_pid" 2>/dev/null || true
    load_pid=""
  fi
}
trap stop_load EXIT
trap 'exit 130' INT TERM

echo "stress-check: $count tests, $runs runs, on cores $test_cores with $jobs at once;" \
  "${load_cores:+stress-ng --cpu $load_count on cores $load_cores}${load_cores:-no load of its own}"
if [[ -n $load_cores ]]; then
  # In a process group of its own, so that its workers stop with it.
  setsid stress-ng --cpu "$load_count" --taskset "$load_cores" --timeout 0 --quiet &
  load_pid=$!
fi
start=$SECONDS
for run in $(seq "$runs"); do
  began=$SECONDS
  # A failed test is counted, not fatal: every run goes on.
  taskset -c "$test_cores" ctest --test-dir "$build" -j "$jobs" -R "$selection" \
    --output-on-failure --output-junit "$logs/run-$run.xml" > "$logs/run-$run.log" 2>&1 || true
  echo "run $run of $runs: $(grep -E '^[0-9]+% tests passed' "$logs/run-$run.log" || echo 'no summary'),"\
    "$((SECONDS - began)) s"
done
stop_load

python3 - "$logs" "$runs" "$((SECONDS - start))" <<'EOF'
import glob, os, sys
import xml.etree.ElementTree as ET

logs, runs, seconds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
table = {}
for path in sorted(glob.glob(os.path.join(logs, "run-*.xml"))):
    for case in ET.parse(path).getroot().iter("testcase"):
        row = table.setdefault(case.get("name"), {"passed": 0, "failed": 0, "skipped": 0, "time": 0.0})
        if case.find("failure") is not None or case.find("error") is not None:
            row["failed"] += 1
        elif case.find("skipped") is not None or case.get("status") in ("notrun", "disabled"):
            row["skipped"] += 1
        else:
            row["passed"] += 1
        row["time"] += float(case.get("time") or 0)
width = max([len(n) for n in table] + [4])
print(f"\n{'test':<{width}}  passed  failed  skipped  mean s")
for name in sorted(table):
    row = table[name]
    done = row["passed"] + row["failed"] + row["skipped"]
    mean = row["time"] / done if done else 0
    print(f"{name:<{width}}  {row['passed']:>6}  {row['failed']:>6}  {row['skipped']:>7}  {mean:>6.1f}")
failed = sum(1 for row in table.values() if row["failed"])
missing = runs * len(table) - sum(r["passed"] + r["failed"] + r["skipped"] for r in table.values())
print(f"\n{len(table)} tests, {runs} runs, {seconds} s; {failed} tests failed at least once"
      + (f"; {missing} results missing" if missing else "") + f"; logs in {logs}")
sys.exit(1 if failed or missing or not table else 0)
EOF
