#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finds every text of a translation file that a player would still see or hear in English.

A message fails when its translation is missing, empty, unfinished (or vanished, obsolete), or
the same as its English source, unless the text has no letters (", ", "%1: %2") or SAME_AS_ENGLISH
below names it for that language, with the reason. Usage: english_left.py FILE.ts...
Exit code 0 when every text is the language's own, 1 with each one named, 2 when a file cannot
be read.
"""

import re
import sys
import xml.etree.ElementTree as ET

# (context, source): {languages: why the language writes it as English does}.
SAME_AS_ENGLISH = {
    ("GameWindow", "OK"): {
        ("de", "fr", "it", "ja", "pl", "pt_BR", "ru", "uk"): "the language's own word on a button",
    },
    ("CommandLine", "id"): {
        ("el", "es", "fr", "it", "nl", "pl", "pt_BR", "ru", "uk"):
            "a value's name in the help, the abbreviation the language uses in its terminals",
    },
    ("CommandLine", "session"): {("fr",): "the French word (--session <session>)"},
    ("CommandLine", "style"): {("fr",): "the French word (--style <style>)"},
    ("CommandLine", "plugin"): {("it", "pt_BR"): "the word the language's terminals use"},
    ("CommandLine", "file"): {("it",): "the Italian word (--stylesheet <file>)"},
    ("CommandLine", "display"): {("it",): "the Italian word (--display <display>)"},
    ("QCommandLineParser", "[options]"): {("fr",): "the French word, after \"Usage :\""},
}

LETTER = re.compile(r"[^\W\d_]")


def allowed(language, context, source):
    for languages in SAME_AS_ENGLISH.get((context, source), {}):
        if language in languages:
            return True
    return False


def problems(path):
    root = ET.parse(path).getroot()
    # The code the file is named by (snakes-and-ladders_pt_BR.ts), as languages.txt lists it.
    language = re.sub(r"^.*_(?=[a-z]{2,3}(_[A-Z]{2})?\.ts$)|\.ts$", "", path)
    found = []
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            forms = [] if translation is None else list(translation.iter("numerusform"))
            texts = [f.text or "" for f in forms] or \
                [("" if translation is None else translation.text) or ""]
            kind = None if translation is None else translation.get("type")
            where = f"{language} {name} \"{source}\""
            if translation is None or kind:
                found.append(f"{where}: {kind or 'no translation'}")
            elif any(not t.strip() for t in texts) and LETTER.search(source):
                found.append(f"{where}: empty")
            elif source in texts and LETTER.search(source) and not allowed(language, name, source):
                found.append(f"{where}: still the English source (if the language writes it so, "
                             "add it to SAME_AS_ENGLISH in tests/translations/english_left.py)")
    return found


def main(paths):
    found = []
    for path in paths:
        try:
            found += problems(path)
        except (OSError, ET.ParseError) as error:
            print(f"{path}: {error}")
            return 2
    for line in found:
        print(line)
    if found:
        return 1
    print(f"every text of {' '.join(paths)} is its language's own")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
