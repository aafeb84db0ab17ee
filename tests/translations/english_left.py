#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finds every text of a translation file that a player would still see or hear in English.

A message fails when its translation is missing, empty, unfinished (or vanished, obsolete), or
the same as its English source, unless the text has no letters (", ", "%1: %2") or the message's
translator comment begins "As in English:" and gives the reason. Usage: english_left.py FILE.ts...
Exit code 0 when every text is the language's own, 1 with each one named, 2 when a file cannot
be read.
"""

import re
import sys
import xml.etree.ElementTree as ET

# A translator who keeps the English on purpose says so, and why, in the message's own
# translator comment: "As in English: the language's own word on a button."
KEPT = re.compile(r"^As in English:\s*\S")

LETTER = re.compile(r"[^\W\d_]")


def kept_on_purpose(message):
    return KEPT.match(message.findtext("translatorcomment", "") or "") is not None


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
            elif source in texts and LETTER.search(source) and not kept_on_purpose(message):
                found.append(f"{where}: still the English source (if the language writes it so, "
                             "give the message the translator comment \"As in English: why\")")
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
