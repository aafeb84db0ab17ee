#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""--help in every language, as a terminal shows it: every option's description starts in one
column, and no line of the options' table is wider than 79 columns. A terminal gives an East
Asian wide or fullwidth character two columns and a combining mark none.

Usage: help_columns_test.py PROGRAM LANGUAGES  (LANGUAGES: "ar de el ...", English is added)
"""

import os
import re
import subprocess
import sys
import unicodedata

LINE_WIDTH = 79
# "  -h, --help   Show...", "  --platform <name>   Qt platform..."
OPTION = re.compile(r"^  (-[^ ,]+(?:, -[^ ,]+)*(?: <[^>]*>)?) +(\S.*)$")
CONTINUATION = re.compile(r"^( +)(\S.*)$")


def columns(text):
    width = 0
    for ch in text:
        category = unicodedata.category(ch)
        if category in ("Mn", "Me") or (category == "Cf" and ch != "\u00ad"):
            continue
        width += 2 if unicodedata.east_asian_width(ch) in ("W", "F") else 1
    return width


def help_text(program, language, locale):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES")}
    env.update(LANGUAGE=language, LANG=locale)
    done = subprocess.run([program, "--help"], env=env, capture_output=True, timeout=20)
    if done.returncode != 0:
        raise RuntimeError(f"status {done.returncode}: {done.stderr.decode(errors='replace')}")
    return done.stdout.decode("utf-8")


def problems_of(text, options_wanted):
    """What is wrong with the options' table of one help text, and the options it lists."""
    problems = []
    lines = text.splitlines()
    first = next((i for i, line in enumerate(lines) if line.startswith("  -h, --help")), None)
    if first is None:
        return ["no line for -h, --help"], []
    starts = {}
    names = []
    for line in lines[first:]:
        if not line.strip():
            break
        option = OPTION.match(line)
        if option:
            names.append(option.group(1).split(" <")[0])
            start = columns(line[:option.start(2)])
        else:
            continuation = CONTINUATION.match(line)
            if not continuation:
                problems.append(f"a line that is no option's: {line!r}")
                continue
            start = columns(continuation.group(1))
        starts.setdefault(start, []).append(line)
        if columns(line) > LINE_WIDTH:
            problems.append(f"{columns(line)} columns wide: {line!r}")
    if len(starts) > 1:
        where = "; ".join(f"column {c + 1}: {rows[0]!r}" for c, rows in sorted(starts.items()))
        problems.append(f"descriptions start in {len(starts)} columns: {where}")
    if options_wanted is not None and names != options_wanted:
        problems.append(f"lists {names}, not {options_wanted}")
    return problems, names


def main():
    program, languages = sys.argv[1], sys.argv[2].split()
    failures = 0
    english_text = help_text(program, "", "C.UTF-8")
    problems, wanted = problems_of(english_text, None)
    if len(wanted) < 10:
        problems.append(f"only {len(wanted)} options found")
    runs = [("English", english_text, problems)]
    # Japanese once more in the C locale, as a terminal may leave it.
    for language, locale in [(lang, "C.UTF-8") for lang in languages] + [("ja", "C")]:
        text = help_text(program, language, locale)
        problems, _ = problems_of(text, wanted)
        if language != "en" and text == english_text:
            problems.append("the help is in English")
        runs.append((f"{language} ({locale})", text, problems))
    for name, text, problems in runs:
        for problem in problems:
            print(f"FAIL: {name}: {problem}")
            failures += 1
        if problems:
            print(text)
    print(f"--help in {len(runs)} runs: {'one column each' if failures == 0 else failures}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
