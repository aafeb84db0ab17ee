#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader's voice makes of one language's spoken texts.

Reads a translation file and builds every text a screen reader says on the game's windows and
boxes, as the screens join them: the board's description with the rule table's ladders and
snakes, the roll button's description after a move, the pieces', the die's and the buttons'
names and descriptions, the boxes' texts. Then it looks for the words a voice does not say as
written:

  capitals  a word of two or three capital letters among lower-case words, which the voice
            spells letter by letter ("do NOT click" heard "N-O-T click");
  letter    a one-letter word that the voice says by its letter's name (Ukrainian "з" heard
            "зе", "й" heard "йот");
  ordinal   a number with a full stop inside a sentence, in a language where that marks an
            ordinal: the voice drops the stop and says the count (Turkish "14. kareden", from
            fourteen squares);
  case      a number right after a preposition in Polish, Russian and Ukrainian, which the
            voice says in the nominative ("z 14", heard "z czternaście");
  reading   (with --voice) a word whose reading a native speaker of Chinese, Japanese or Arabic
            gave, heard otherwise: the READINGS table below.

With --voice, each such word is also put to espeak-ng (the voice of speech-dispatcher and Orca
on a Debian desktop), which tells how it says it: `espeak-ng -q -x` prints the phonemes. Without
espeak-ng, or without a voice for the language, that run is skipped (exit code 77). Chinese is
heard through `cmn-latn-pinyin`: the same dictionary as `cmn`, but it says the syllables in
Mandarin and prints them with their tones, where espeak-ng 1.51's `cmn` reads the pinyin out in
English and cannot tell one tone from another.

Exit code 0 when every word is heard as written, 1 with each fault named (language, message,
word, text), 2 when the file cannot be read.
"""

import argparse
import difflib
import re
import shutil
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ET

SKIP = 77

# The translation contexts whose texts appear on the windows and boxes; the others are the
# terminal's.
SCREEN_CONTEXTS = {"Game", "GameWindow", "IntroScreen", "TitleScreen", "PlayerCountScreen",
                   "BoardScreen"}

# Quotation marks a screen reader's name is made without (spokenForm in screens/texts.cpp).
QUOTES = "\"\u00ab\u00bb\u201c\u201d\u201e\u201f"

# A word: letters and digits, with apostrophes inside (z'n, п'ятірка, Kırmızı'da).
WORD = re.compile(r"[^\W_]+(?:['\u2019][^\W_]+)*")

# Words in capitals that are said by their letters in every language: that is how they sound.
SAID_BY_LETTERS = {"OK"}
# Short words in capitals that the voice reads as words, by language (the voice test checks it).
SHORT_CAPITALS_HEARD = {"pt": {"NÃO"}}

# Languages in which a full stop after a number makes it an ordinal ("14. kare", "am 14.").
ORDINAL_STOP = {"cs", "da", "de", "et", "eu", "fi", "fo", "hr", "hu", "is", "lt", "lv", "nb",
                "nn", "no", "pl", "sk", "sl", "sr", "tr"}

# Prepositions after which a number needs a case that a voice does not give it.
PREPOSITIONS = {
    "pl": {"bez", "dla", "do", "ku", "na", "nad", "o", "od", "po", "pod", "przed", "przez",
           "przy", "spod", "sprzed", "u", "w", "we", "z", "za", "ze"},
    "ru": {"без", "в", "во", "для", "до", "за", "из", "к", "ко", "между", "на", "над", "о", "об",
           "от", "перед", "по", "под", "при", "про", "с", "со", "у", "через"},
    "uk": {"без", "в", "від", "для", "до", "з", "за", "зі", "із", "к", "між", "на", "над", "о",
           "об", "перед", "по", "під", "при", "про", "у", "через"},
}

# The one-letter words that espeak-ng says as words and not by their letters' names, besides
# the vowels whose name is their sound (a, e, i, o, u; а, і, о, у...). Found by asking it
# for every letter of the language between two words.
ONE_LETTER_WORDS = {
    "el": set("οηήω"),
    "es": {"y"},
    "fr": {"y"},
    "pl": set("swzźż"),
    "ru": set("бвжсф"),
    "uk": set("бвжс"),
}

# How a native speaker says the words the voice has read wrong, or may: fragments of the spoken
# texts, each with its bracketed part (the whole fragment without brackets) written as it must
# be heard, in a form the voice reads as written. A text holding the fragment must sound the
# same with that part so written; the rows of words since reworded stay, against their return.
#   zh  pinyin with tone numbers, read by cmn-latn-pinyin syllable by syllable (its dictionary
#       reads 行 xíng in every place, 重 zhòng, 为 wèi, 倒霉 dào-, and 恭喜 with a third syllable)
#   ja  kana, which the voice reads right; it drops a kanji without a word (振る is heard "る")
#       and says 10 [dzɯ] and 1 [itsi] (as every number the code fills in: only the board's
#       description writes its numbers)
#   ar  every vowel written, the shadda before its vowel and none on a sun letter after ال (the
#       order the voice reads); a word without them is heard as bare consonants or another word.
#       Arabic fragments are whole words, found whatever vowel marks the text already has.
READINGS = {
    "zh": [
        ("每[行]", "hang2"), ("一[行]", "hang2"), ("就[行]", "xing2"),
        ("每[排]", "pai2"), ("一[排]", "pai2"),
        ("[重]掷", "chong2"), ("[重]新", "chong2"), ("[再]掷", "zai4"), ("再[运行]", "yun4 xing2"),
        ("[还]想玩", "hai2"),
        ("点数[为]", "wei2"), ("点数[是]", "shi4"),
        ("[倒霉]", "dao3 mei2"), ("[不走运]", "bu4 zou3 yun4"),
        ("[恭喜]", "gong1 xi3"), ("[祝贺]", "zhu4 he4"),
        ("[分别]", "fen1 bie2"), ("[两]名", "liang3"), ("[第一个]掷", "di4 yi1 ge5"),
        ("[以]选好", "yi3"),
    ],
    "ja": [
        ("[振る]", "ふる"),
        ("[10]マスずつ", "じゅう"), ("[10]だん", "じゅう"), ("[1]マスめが ひだりした", "いち"),
    ],
    "ar": [
        ("لنبدأ", "لِنَبْدَأْ"), ("ارم", "اِرْمِ"), ("رمي", "رَمْيُ"), ("لتحديد", "لِتَحْديدِ"),
        ("يلعب", "يَلْعَبُ"), ("الحمراء", "الحَمْراء"), ("الصفراء", "الصَفْراء"),
        ("الخضراء", "الخَضْراء"), ("يظهر", "يُظهِر"), ("[نقطة] البداية", "نُقْطَةِ"),
        ("عشرة", "عَشَرَة"), ("ويسير", "وَيَسيرُ"), ("عكس", "عَكْسَ"), ("بعكس", "بِعَكْسِ"),
        ("السلالم", "السَلالِمُ"), ("تصعد", "تَصْعَدُ"), ("الثعابين", "الثَعابينُ"),
        ("تنزل", "تَنْزِلُ"), ("وإذا", "وَإِذا"), ("تجاوزته", "تَجاوَزَتْهُ"),
        ("عادت", "عادَتِ"), ("بعدد", "بِعَدَدِ"),
        ("المربعات", "المُرَب\u0651\u064eعاتِ"), ("الزائدة", "الزائِدَة"),
        ("بلاعبين", "بِلاعِبَيْنِ"), ("بثلاثة", "بِثَلاثَةِ"), ("بأربعة", "بِأَرْبَعَةِ"),
        ("يبدأ", "يَبْدَأُ"), ("ويسأل", "وَيَسْأَلُ"),
    ],
}

# Texts shown on screen whose Arabic keeps print's spelling, without vowel marks: the voice
# misreads some of their words too (لنبدأ, يبدأ, بأربعة), but vowels there change what every
# player reads, and the box and the warning have none yet.
READINGS_UNVOWELLED = {"ar": {("Game", "OK,Let's start,"), ("PlayerCountScreen", "It is not ")}}
# The marks a fragment of Arabic is found without: the vowels, tanween, shadda, sukun, the
# dagger alif.
ARABIC_MARKS = set(map(chr, range(0x064B, 0x0653))) | {"\u0670"}

# Latin and Cyrillic vowels: said by their names, which are their sounds. Greek vowels' names
# are not (όμικρον, ήτα): they are no exception.
VOWELS = set("aeiouаеёиіїоуыэюяє")


def is_vowel(c):
    # A Latin letter with an accent is its base letter's kind; the Cyrillic й is no и.
    if unicodedata.name(c, "").startswith("LATIN"):
        c = unicodedata.normalize("NFD", c)[0]
    return c.lower() in VOWELS or c in "ıIİ"


def lower(word, language):
    if language in ("tr", "az"):
        word = word.replace("I", "ı").replace("İ", "i")
    return word.lower()


def is_cased(c):
    return c.isalpha() and (c.isupper() or c.islower())


class Catalogue:
    """The translations of one file, by context and source."""

    def __init__(self, path):
        root = ET.parse(path).getroot()
        self.language = root.get("language", "").split("_")[0]
        self.code = root.get("language", "")
        self.texts = {}
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                self.texts[(name, source)] = message.findtext("translation") or ""

    def get(self, context, source):
        return self.texts.get((context, source), "")


def arg(text, *values):
    """QString::arg: each %N in the order of its number."""
    for number, value in enumerate(values, start=1):
        text = text.replace(f"%{number}", str(value))
    return text


def rule_entries(path):
    with open(path, encoding="utf-8") as f:
        source = f.read()
    return [(int(a), int(b), kind)
            for a, b, kind in re.findall(r"\{(\d+),\s*(\d+),\s*Square::(\w+)\}", source)]


COLOURS = ["Red", "Blue", "Yellow", "Green"]


def spoken_texts(catalogue, rules):
    """(message, text) for every text a screen reader says, filled in as the screens fill it."""
    out = []
    board = "BoardScreen"

    def one(context, source, text):
        out.append((f'{context} "{source}"', text))

    def rule_list(kind):
        items = [arg(catalogue.get(board, "from %1 to %2"), a, b) for a, b, k in rules if k == kind]
        return catalogue.get(board, ", ").join(items)

    for (context, source), text in catalogue.texts.items():
        if context not in SCREEN_CONTEXTS or not text:
            continue
        if source.startswith("The board has 100 squares"):
            one(context, source, arg(text, rule_list("ladder"), rule_list("snake")))
        elif source == "from %1 to %2":
            for a, b, kind in rules:
                if kind in ("ladder", "snake"):
                    one(context, source, arg(text, a, b))
        elif source.endswith("is on square %1."):
            # The roll button's description after a move: the moved piece's square, then the
            # colour now on turn.
            moved = COLOURS.index(source.split()[0])
            turn = catalogue.get(board, f"Roll the die for {COLOURS[(moved + 1) % 4]}")
            for square in (1, 5, 31, 100):
                one(context, source, arg(text, square) + " " + turn)
        elif source == "die showing %1":
            for face in range(1, 7):
                one(context, source, arg(text, face))
        elif source == "%1 players":
            for count in (2, 3, 4):
                one(context, source, arg(text, count))
        elif "%1" in text:
            for square in (1, 5, 31, 100):
                one(context, source, arg(text, square, 45))
        else:
            one(context, source, text)
    return [(m, "".join(c for c in t if c not in QUOTES)) for m, t in out]


class Finding:
    def __init__(self, kind, message, word, text, start, end, why):
        self.kind, self.message, self.word, self.text = kind, message, word, text
        self.start, self.end, self.why = start, end, why


def words(text):
    return list(WORD.finditer(text))


def kept_from_source(message, word):
    """Whether `word` stands as it is in the message's English source (`context "source"`): a
    name in capitals the translation keeps (BRINDOR), which the voice says as it says the
    English, not a capitals word the translation chose."""
    return re.search(r"(?<![^\W_])" + re.escape(word) + r"(?![^\W_])", message) is not None


def has_lower(text):
    return any(c.islower() for c in text)


def text_findings(language, message, text):
    found = []
    tokens = words(text)
    mixed = has_lower(text)
    prepositions = PREPOSITIONS.get(language, set())
    for i, m in enumerate(tokens):
        w = m.group()
        letters = [c for c in w if c.isalpha()]
        # Capitals: every letter a capital, two or three of them, among lower-case words.
        if (mixed and 2 <= len(w) <= 3 and len(letters) == len(w) and all(c.isupper() for c in w)
                and w not in SAID_BY_LETTERS and not kept_from_source(message, w)
                and w not in SHORT_CAPITALS_HEARD.get(language, set())):
            found.append(Finding("capitals", message, w, text, m.start(), m.end(),
                                 "a short word in capitals is spelled letter by letter"))
        # One letter of a cased script, neither a vowel said as itself nor a word the voice knows.
        if (len(w) == 1 and is_cased(w) and not is_vowel(w)
                and lower(w, language) not in ONE_LETTER_WORDS.get(language, set())):
            found.append(Finding("letter", message, w, text, m.start(), m.end(),
                                 "a one-letter word is said by its letter's name"))
        if w.isdigit() and i > 0 and lower(tokens[i - 1].group(), language) in prepositions:
            prev = tokens[i - 1]
            if text[prev.end():m.start()].strip() == "":
                found.append(Finding("case", message, f"{prev.group()} {w}", text, prev.start(),
                                     m.end(), "a number right after a preposition is heard "
                                     "in the nominative: put the noun before the number"))
    if language in ORDINAL_STOP:
        for m in re.finditer(r"(?<![\w.])(\d+)\.\s+(?=(\w))", text):
            if m.group(2).islower():
                found.append(Finding("ordinal", message, m.group(1) + ".", text, m.start(),
                                     m.start() + len(m.group(1)) + 1,
                                     "a number with a full stop inside a sentence is heard as "
                                     "a count, not as an ordinal"))
    return found


class Voice:
    def __init__(self, espeak, language_code):
        self.espeak = espeak
        self.voice = None
        self.cache = {}
        code = language_code.replace("_", "-").lower()
        candidates = {"zh-cn": ["cmn-latn-pinyin"], "zh": ["cmn-latn-pinyin"]}.get(
            code, [code, code.split("-")[0]])
        for candidate in candidates:
            run = subprocess.run([espeak, "-q", "-x", "-v", candidate, "a"], capture_output=True,
                                 text=True, timeout=30)
            if run.returncode == 0 and "does not exist" not in run.stderr:
                self.voice = candidate
                break

    def phonemes(self, ssml):
        """The phonemes the voice says for an SSML text, with the pauses' marks dropped."""
        if ssml not in self.cache:
            run = subprocess.run([self.espeak, "-q", "-x", "-m", "-v", self.voice, ssml],
                                 capture_output=True, text=True, timeout=30)
            if run.returncode != 0:
                raise RuntimeError(f"espeak-ng -v {self.voice} failed on {ssml!r}: "
                                   f"{run.stderr.strip()}")
            said = " ".join(run.stdout.split())
            self.cache[ssml] = re.sub(r"_[:!|]?", "", said).replace("  ", " ").strip()
        return self.cache[ssml]


def difference(heard, meant):
    """The stretch of phonemes where `heard` departs from `meant`, with a word either side."""
    a, b = heard.split(), meant.split()
    blocks = [op for op in difflib.SequenceMatcher(None, a, b, autojunk=False).get_opcodes()
              if op[0] != "equal"]
    if not blocks:
        return heard, meant
    lo_a, lo_b = max(0, blocks[0][1] - 1), max(0, blocks[0][3] - 1)
    return " ".join(a[lo_a:blocks[-1][2] + 1]), " ".join(b[lo_b:blocks[-1][4] + 1])


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def spelled(word):
    return f'<say-as interpret-as="characters">{escape(word)}</say-as>'


def around(text, start, end, middle):
    return escape(text[:start]) + middle + escape(text[end:])


def phonemes_around(heard, text, start):
    """Five of the voice's words about where the word at `start` falls, for the message: the
    voice joins and splits some words, so this points to the place rather than aligns it."""
    before = len(words(text[:start]))
    said = heard.split()
    lo = max(0, min(before, len(said)) - 2)
    return " ".join(said[lo:lo + 5])


def voice_findings(voice, language, message, text):
    """The words of `text` that the voice says otherwise than written, each with what it says."""
    found = []
    if not any(c.isalpha() for c in text):
        return found
    heard = voice.phonemes(escape(text))
    tokens = words(text)
    mixed = has_lower(text)
    for m in tokens:
        w = m.group()
        if w in SAID_BY_LETTERS or any(c.isdigit() for c in w):
            continue
        if (mixed and len(w) >= 2 and all(c.isupper() for c in w if c.isalpha())
                and not kept_from_source(message, w)):
            # A word in capitals is heard as the word in lower case, or it is spelled.
            as_word = voice.phonemes(around(text, m.start(), m.end(),
                                            escape(lower(w, language))))
            if heard != as_word:
                said, meant = difference(heard, as_word)
                found.append(Finding("capitals", message, w, text, m.start(), m.end(),
                                     f"spelled: the voice says [{said}] for [{meant}]"))
        if len(w) == 1 and is_cased(w) and not is_vowel(w):
            # A one-letter word heard exactly as its letter spelled out is said by its name.
            by_name = voice.phonemes(around(text, m.start(), m.end(), spelled(w)))
            if heard == by_name:
                found.append(Finding("letter", message, w, text, m.start(), m.end(),
                                     "the voice says it by its letter's name, as spelled: "
                                     f"[{phonemes_around(heard, text, m.start())}]"))
    if language in ORDINAL_STOP:
        for m in re.finditer(r"(?<![\w.])(\d+)\.\s+(?=(\w))", text):
            if not m.group(2).islower():
                continue
            # Without its stop, the number is a count: heard the same, the stop said nothing.
            end = m.start() + len(m.group(1)) + 1
            count = voice.phonemes(around(text, m.start(), end, escape(m.group(1))))
            if heard == count:
                found.append(Finding("ordinal", message, m.group(1) + ".", text, m.start(), end,
                                     "the voice says the count, as without the stop: "
                                     f"[{phonemes_around(heard, text, m.start())}]"))
    return found


def reading_rows(language):
    """(before, part, after, reading) for each row of the language's READINGS."""
    rows = []
    for fragment, reading in READINGS.get(language, []):
        m = re.fullmatch(r"([^\[\]]*)\[([^\[\]]+)\]([^\[\]]*)", fragment)
        rows.append((m.group(1), m.group(2), m.group(3), reading) if m else
                    ("", fragment, "", reading))
    return rows


def reading_places(language, text, before, part, after):
    """The (start, end) in `text` of each place where the row's part stands in its fragment."""
    if language != "ar":
        return [(m.start() + len(before), m.start() + len(before) + len(part))
                for m in re.finditer(re.escape(before + part + after), text)]
    # Arabic: whole words, found in the text without its vowel marks; a place ends with the
    # marks of its last letter.
    bare, where = "", []
    for i, c in enumerate(text):
        if c not in ARABIC_MARKS:
            bare += c
            where.append(i)
    where.append(len(text))
    pattern = r"(?<!\w)" + re.escape(before + part + after) + r"(?!\w)"
    return [(where[m.start() + len(before)], where[m.start() + len(before) + len(part)])
            for m in re.finditer(pattern, bare)]


def sounds(phonemes):
    """Phonemes without stress marks and word breaks: the sounds, wherever the voice puts its
    stress and whether it joins two syllables into one word or not."""
    return re.sub(r"[',\s]", "", phonemes)


def reading_findings(voice, language, message, text, checked):
    """The words of `text` that the voice says otherwise than a native reads them (READINGS)."""
    found = []
    if any(message.startswith(f'{context} "{source}')
           for context, source in READINGS_UNVOWELLED.get(language, ())):
        return found
    for before, part, after, reading in reading_rows(language):
        for start, end in reading_places(language, text, before, part, after):
            checked.append((message, part))
            heard = voice.phonemes(escape(text))
            meant = voice.phonemes(around(text, start, end, escape(reading)))
            if sounds(heard) != sounds(meant):
                said, should = difference(heard, meant)
                found.append(Finding("reading", message, text[start:end], text, start, end,
                                     f"a native reads it {reading}: the voice says [{said}] "
                                     f"for [{should}]"))
    return found


def report(language, findings):
    """Prints each word once per message and kind, in its first text, with how often it comes."""
    groups = {}
    for f in findings:
        word = re.sub(r"\d+", "N", f.word) if f.kind in ("case", "ordinal") else f.word
        groups.setdefault((f.kind, f.message, word), []).append(f)
    for (kind, message, word), group in groups.items():
        f = group[0]
        shown = f.text[:f.start] + "[" + f.text[f.start:f.end] + "]" + f.text[f.end:]
        lo = max(0, f.start - 70)
        shown = ("..." if lo else "") + shown[lo:lo + 160] + ("..." if lo + 160 < len(shown)
                                                             else "")
        times = f" ({len(group)} times)" if len(group) > 1 else ""
        name = message if len(message) < 72 else message[:68] + '..."'
        print(f'{language}: {kind}: {name}: "{f.word}"{times}: {f.why}\n    {shown}')
    return len(groups)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("ts", help="the translation file")
    parser.add_argument("--rules", required=True, help="engine/rule_table.cpp")
    parser.add_argument("--voice", action="store_true", help="ask espeak-ng how it says them")
    parser.add_argument("--espeak", default="espeak-ng", help="the espeak-ng program")
    options = parser.parse_args()
    try:
        catalogue = Catalogue(options.ts)
        rules = rule_entries(options.rules)
    except (OSError, ET.ParseError) as error:
        print(f"cannot read: {error}", file=sys.stderr)
        return 2
    if not [r for r in rules if r[2] == "ladder"] or not catalogue.texts:
        print(f"no rules in {options.rules} or no texts in {options.ts}", file=sys.stderr)
        return 2
    code = catalogue.code or options.ts
    texts = spoken_texts(catalogue, rules)
    findings = []
    if options.voice:
        espeak = shutil.which(options.espeak)
        if espeak is None:
            print(f"skipped: {options.espeak} is not installed (Debian package espeak-ng)")
            return SKIP
        voice = Voice(espeak, catalogue.code)
        if voice.voice is None:
            print(f"skipped: espeak-ng has no voice for {code}")
            return SKIP
        checked = []
        try:
            for message, text in texts:
                findings += voice_findings(voice, catalogue.language, message, text)
                findings += reading_findings(voice, catalogue.language, message, text, checked)
        except (OSError, RuntimeError, subprocess.TimeoutExpired) as error:
            print(f"cannot ask the voice: {error}", file=sys.stderr)
            return 2
        what = f"with espeak-ng's voice {voice.voice}"
        if READINGS.get(catalogue.language):
            what += (f", {len(checked)} words against a native's reading "
                     f"({len(set(p for _, p in checked))} different)")
    else:
        for message, text in texts:
            findings += text_findings(catalogue.language, message, text)
        what = "by their words"
    faults = report(code, findings)
    verdict = f"{faults} word{'s' if faults > 1 else ''} not heard as written" if faults else \
        "all heard as written"
    print(f"{code}: {len(texts)} spoken texts checked {what}: {verdict}")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
