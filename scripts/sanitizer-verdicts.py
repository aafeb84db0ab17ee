#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Tells the failures of a sanitizer run apart.

LeakSanitizer checks for leaks as a program exits, from a tracer thread of its own; now and then
that tracer crashes ("Tracer caught signal 11 ... LeakSanitizer has encountered a fatal error")
and the program's status fails its test, though no leak was found and nothing else failed. Such
a failure is `tracer`; every other failure is `failed`, among them a leak found, any other
sanitizer's report, a failed check of the test's own and an output cut short.

Usage:
  sanitizer-verdicts.py junit FILE.xml   one line per test of a ctest --output-junit file:
                                         "passed NAME", "skipped NAME", "tracer NAME" or
                                         "failed NAME"
  sanitizer-verdicts.py text FILE...     one line per file of a test's output: "tracer FILE" or
                                         "failed FILE"
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

# Both lines of the tracer's crash report, in this order.
TRACER_CRASH = re.compile(
    r"Tracer caught signal \d+.*?\n(?:.*\n)*?.*LeakSanitizer has encountered a fatal error")

# Anything that makes a failure real, even when the tracer crashed too.
REAL_FAILURE = [
    re.compile(p)
    for p in (
        r"ERROR: LeakSanitizer: detected memory leaks",
        r"==\d+==ERROR:",  # any sanitizer's error report
        r"SUMMARY: \w+Sanitizer",
        r"runtime error:",  # UndefinedBehaviorSanitizer
        r"\bFAIL(?:!|:|ED\b)",  # QtTest's FAIL!, a script's FAIL:, FAILED
        r"\[  FAILED  \]",  # GoogleTest
        r"Totals: \d+ passed, [1-9]\d* failed",  # QtTest
        r"\bQFATAL\b",
        r"terminate called",
        r"Segmentation fault|Aborted|core dumped",
    )
]


def verdict(output: str) -> str:
    """'tracer' when the tracer's crash is the only fault the output shows, else 'failed'."""
    if not TRACER_CRASH.search(output):
        return "failed"
    if any(p.search(output) for p in REAL_FAILURE):
        return "failed"
    return "tracer"


def junit_verdicts(path: str):
    for case in ElementTree.parse(path).getroot().iter("testcase"):
        status = case.get("status")
        if status == "run":
            yield case.get("name"), "passed"
        elif status == "fail":
            out = case.find("system-out")
            yield case.get("name"), verdict((out.text or "") if out is not None else "")
        else:  # notrun, disabled: what ctest does not count as failed
            yield case.get("name"), "skipped"


def main(argv) -> int:
    if len(argv) >= 3 and argv[1] == "junit":
        for name, v in junit_verdicts(argv[2]):
            print(v, name)
        return 0
    if len(argv) >= 3 and argv[1] == "text":
        for path in argv[2:]:
            with open(path, encoding="utf-8", errors="replace") as f:
                print(verdict(f.read()), path)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
