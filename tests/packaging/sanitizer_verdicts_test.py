#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The sanitizer stage's verdicts (scripts/sanitizer-verdicts.py) on outputs as tests write them:
only a failure whose one fault is LeakSanitizer's tracer crashing runs again; a leak found, any
other sanitizer's report, a failed check or an output cut short stays failed.
Usage: sanitizer_verdicts_test.py SCRIPTS-DIR"""

import importlib.util
import os
import sys
import tempfile

found = importlib.util.spec_from_file_location(
    "sanitizer_verdicts", os.path.join(sys.argv[1], "sanitizer-verdicts.py"))
verdicts = importlib.util.module_from_spec(found)
found.loader.exec_module(verdicts)

# As the accessible die test wrote it once on a busy machine, after all its checks had passed.
TRACER = """\
********* Finished testing of DieOnScreen *********
Tracer caught signal 11: addr=0x2518 pc=0x7f2817ae80f0 sp=0x7f280effed10
==21728==LeakSanitizer has encountered a fatal error.
==21728==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1
==21728==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)
"""
QTEST_PASSED = """\
********* Start testing of RealTimers *********
PASS   : RealTimers::initTestCase()
QWARN  : RealTimers::otherTimersTickWhileABoxIsOpen() This plugin does not support propagateSizeHints()
PASS   : RealTimers::otherTimersTickWhileABoxIsOpen()
XFAIL  : RealTimers::aWokenTimerRunsAgainAtOnce() known to differ here
PASS   : RealTimers::aWokenTimerRunsAgainAtOnce()
Totals: 3 passed, 0 failed, 0 skipped, 0 blacklisted, 2210ms
********* Finished testing of RealTimers *********
"""
QTEST_FAILED = """\
PASS   : RealTimers::initTestCase()
FAIL!  : RealTimers::aWokenTimerRunsAgainAtOnce() 'timerOf(*at.board, t).isActive()' returned FALSE. (redm)
   Loc: [tests/screens/real_timers_test.cpp(127)]
Totals: 2 passed, 1 failed, 0 skipped, 0 blacklisted, 2210ms
"""
GTEST_PASSED = "[ RUN      ] Die.CountsOn\n[       OK ] Die.CountsOn (0 ms)\n[  PASSED  ] 3 tests.\n"
GTEST_FAILED = "[ RUN      ] Die.CountsOn\ndie_test.cpp:40: Failure\n[  FAILED  ] Die.CountsOn (0 ms)\n"
LEAK = """\
==48213==ERROR: LeakSanitizer: detected memory leaks

Direct leak of 48 byte(s) in 1 object(s) allocated from:
    #0 0x7f3a1d8b9fc8 in operator new(unsigned long)
    #1 0x55d0c2a1b2c3 in snl::screens::BoardScreen::BoardScreen(snl::screens::Program&, int)

SUMMARY: AddressSanitizer: 48 byte(s) leaked in 1 allocation(s).
"""
USE_AFTER_FREE = """\
==51220==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000031c10 at pc 0x55d0c2a1b2c3
READ of size 8 at 0x602000031c10 thread T0
SUMMARY: AddressSanitizer: heap-use-after-free screens/board_screen.cpp:120
"""
UNDEFINED = "engine/die.cpp:62:30: runtime error: signed integer overflow\n"

CASES = [
    ("a QtTest program that passed, then the tracer crashed", QTEST_PASSED + TRACER, "tracer"),
    ("a GoogleTest program that passed, then the tracer crashed", GTEST_PASSED + TRACER, "tracer"),
    ("a leak found", QTEST_PASSED + LEAK, "failed"),
    ("a leak found in one program, the tracer crashed in another", LEAK + QTEST_PASSED + TRACER,
     "failed"),
    ("a failed QtTest check, and the tracer crashed", QTEST_FAILED + TRACER, "failed"),
    ("a failed GoogleTest check, and the tracer crashed", GTEST_FAILED + TRACER, "failed"),
    ("a script's failed check, and the tracer crashed", "FAIL: ru has no row here\n" + TRACER,
     "failed"),
    ("undefined behaviour, and the tracer crashed", QTEST_PASSED + UNDEFINED + TRACER, "failed"),
    ("a use after free", USE_AFTER_FREE, "failed"),
    ("the tracer's report cut short", QTEST_PASSED + TRACER.splitlines()[0] + "\n", "failed"),
    ("a failed status and no report", QTEST_PASSED, "failed"),
    ("no output at all (a timeout)", "", "failed"),
]

failures = 0
for what, output, expected in CASES:
    got = verdicts.verdict(output)
    if got != expected:
        print(f"FAIL: {what}: {got}, not {expected}")
        failures += 1

# The same read from ctest's JUnit file, with what it escapes, and the tests that did not fail.
junit = f"""<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)" tests="4" failures="2">
  <testcase name="screens.layout_test" status="run"><system-out>{QTEST_PASSED}</system-out></testcase>
  <testcase name="screens.real_timers_test" status="fail"><failure message=""/>
    <system-out>{QTEST_PASSED}{TRACER}</system-out></testcase>
  <testcase name="screens.die_on_screen_test" status="fail"><failure message=""/>
    <system-out>&lt;b&gt; &amp; {QTEST_FAILED}{TRACER}</system-out></testcase>
  <testcase name="screens.die_on_screen_test.wayland" status="notrun"><skipped/></testcase>
  <testcase name="screens.timeout" status="fail"><failure message=""/><system-out></system-out></testcase>
</testsuite>
"""
with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False) as f:
    f.write(junit)
try:
    got = list(verdicts.junit_verdicts(f.name))
finally:
    os.unlink(f.name)
expected = [("screens.layout_test", "passed"), ("screens.real_timers_test", "tracer"),
            ("screens.die_on_screen_test", "failed"),
            ("screens.die_on_screen_test.wayland", "skipped"), ("screens.timeout", "failed")]
if got != expected:
    print(f"FAIL: the JUnit file's verdicts: {got}, not {expected}")
    failures += 1

print(f"{len(CASES) + 1 - failures} of {len(CASES) + 1} cases as expected")
sys.exit(1 if failures else 0)
