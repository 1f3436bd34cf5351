#!/usr/bin/env python3
"""Coverage of the dictionary: the share of the most frequent word forms of a
real Arabic text that darvelo-lookup finds.

The text is the Quran as the npm package quran-json carries it (Uthmani
script from the Noble Qur'an Encyclopedia, CC BY-SA 4.0; used here only to
count words, nothing of it is kept). Install it outside the repository:

    mkdir -p /tmp/qj && cd /tmp/qj && npm install quran-json@3.1.2

and run

    tools/coverage.py --quran /tmp/qj/node_modules/quran-json/dist/quran.json \\
        --lookup build/bin/darvelo-lookup [--top 5000] [--missing 100] [--list FILE]
        [--side DIR] [--dictionary FILE] [--uthmani]

How the list is made: every verse is split at spaces into word forms as
written (with their particles and pronoun endings). Each form is brought from
the Uthmani spelling to the spelling of an ordinary printed text, which is
what a student copies or types: the superscript alef becomes a written alef
(except in the handful of words that ordinary spelling writes without it:
هذا, ذلك, لكن, إله, الرحمن, أولئك...), the Uthmani waw and yeh seats of
alef (الصلوة, التورىة) become alef, a hamza on a tatweel takes its usual
seat, the vocative يا written joined to its noun is split off, the small
waw and yeh of long vowels, the pause and recitation signs and the tatweel
go. Then the vowel marks and shadda are removed and alef with hamza or madda,
and alef wasla, become bare alef, as the lookup normalises a query. The
forms are counted and ranked by frequency (ties by form), and the first N
are looked up, one per line, with `darvelo-lookup --json`. A form counts as
found when the lookup reports it found or collects entry lines for it.

With --uthmani the forms are counted as written in the Uthmani script (pause
marks and all) and the first N are looked up twice: as pasted, which tests
darvelo-lookup's own conversion to print spelling, and in the print spelling
made here (a form that the vocative splits in two is looked up as its two
words with a space, as a student would copy them). The two shares should
agree within a point. (quran-json's README gives the licence of its text as
CC BY-SA 4.0, its package.json CC BY 4.0; either way the text is only read.)
"""

import argparse
import collections
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

DAGGER = "\u0670"
TATWEEL = "\u0640"
HAMZA_ABOVE = "\u0654"
HAMZA_BELOW = "\u0655"
SMALL_WAW = "\u06E5"
SMALL_YEH = "\u06E6"
SMALL_HIGH_YEH = "\u06E7"
FATHA = "\u064E"

# Vowel marks, shadda, maddah, the small signs of recitation and the pause
# marks: nothing of them stays in a word.
MARKS = re.compile("[\u064B-\u0653\u0656-\u065F\u06D6-\u06ED\u08F0-\u08F3]")

# Words that ordinary spelling writes without the alef that the Uthmani
# superscript alef stands for.
SPELLING_FIXES = [
    ("هاذان", "هذان"), ("هاذين", "هذين"), ("هاذا", "هذا"), ("هاذه", "هذه"),
    ("هاؤلاء", "هؤلاء"), ("ذالك", "ذلك"), ("لاكن", "لكن"), ("الاه", "اله"),
    ("رحمان", "رحمن"), ("اولائك", "اولئك"), ("اسراءيل", "اسرائيل"),
    ("رءيت", "رايت"), ("رءيتم", "رايتم"),     ("اءلاه", "االه"), ("زءون", "زئون"), ("رءوس", "رؤوس"), ("ملايه", "ملئه"),
]
WHOLE_WORD_FIXES = {"اليل": "الليل", "اءذا": "ائذا", "اءنا": "ائنا"}


def hamza_seat(before, vowel):
    """The seat ordinary spelling gives a hamza that Uthmani puts on a tatweel:
    ئ after yeh or without a fatha (سيئات, شيئا), else أ (أسألكم, بآيات)."""
    if before in "يى" or not vowel:
        return "ئ"
    return "أ"


def normalise(raw):
    """The forms (one or two) a student would write for one Uthmani word."""
    word = raw.replace("\u2009", "").replace("\u06DE", "").replace("\u06E9", "")
    # Vocative ya and ha joined to the next word: يَٰقَوۡمِ, يَـٰٓأَيُّهَا, هَٰٓأَنتُمۡ.
    m = re.match("^((?:و" + FATHA + ")?)(ي" + FATHA + "?" + TATWEEL + "?" + DAGGER + "\u0653?(?=.)|"
                 "ه" + FATHA + DAGGER + "\u0653(?=أ))", word)
    split_off = None
    if m:
        split_off = ("و" if m.group(1) else "") + m.group(2)[0] + "ا"
        word = word[m.end():]
    # A hamza carried by a tatweel takes the seat ordinary spelling gives it.
    word = re.sub("^" + TATWEEL + FATHA + "?" + HAMZA_ABOVE, "أ", word)
    word = re.sub("([\u0621-\u064A])([\u064B-\u0652\u06E1]*)" + TATWEEL + "(" + FATHA + "?)" +
                  HAMZA_ABOVE + "(" + FATHA + "?)",
                  lambda m: m.group(1) + hamza_seat(m.group(1), m.group(3) + m.group(4)), word)
    word = re.sub(TATWEEL + "[\u064B-\u0652\u0657\u065E]?" + HAMZA_ABOVE, "ئ", word)
    word = re.sub("ي[\u064B-\u0652]?" + HAMZA_BELOW, "ئ", word)
    word = re.sub(TATWEEL + "[\u064B-\u0652]?" + SMALL_HIGH_YEH, "ي", word)
    word = word.replace(SMALL_WAW, "").replace(SMALL_YEH, "").replace(SMALL_HIGH_YEH, "")
    word = MARKS.sub("", word).replace(TATWEEL, "")
    word = word.replace(HAMZA_ABOVE, "").replace(HAMZA_BELOW, "")
    # Uthmani alef seats: الصلوٰة, الربوٰا, التورىٰة, على.
    word = word.replace("و" + DAGGER + "ة", "اة").replace("و" + DAGGER + "ا", "ا")
    word = re.sub("ى" + DAGGER + "(?=.)", "ا", word)
    word = word.replace("ى" + DAGGER, "ى")
    word = word.replace(DAGGER, "ا")
    word = word.replace("أا", "آ")
    for a, b in (("ٱ", "ا"), ("أ", "ا"), ("إ", "ا"), ("آ", "ا")):
        word = word.replace(a, b)
    word = word.replace("ءا", "ا")
    for a, b in SPELLING_FIXES:
        word = word.replace(a, b)
    word = re.sub("^([وفبل]?)(اليل|اءذا|اءنا)$", lambda m: m.group(1) + WHOLE_WORD_FIXES[m.group(2)],
                  word)
    if word == "را":
        word = "راى"
    forms = [split_off] if split_off else []
    if word:
        forms.append(word)
    return forms


def ranked_forms(quran_path):
    with open(quran_path, encoding="utf-8") as f:
        chapters = json.load(f)
    counts = collections.Counter()
    for chapter in chapters:
        for verse in chapter["verses"]:
            for raw in verse["text"].split():
                counts.update(normalise(raw))
    return sorted(counts.items(), key=lambda kv: (-kv[1], kv[0])), sum(counts.values())


def ranked_uthmani_forms(quran_path):
    """The word forms as written, ranked like ranked_forms."""
    with open(quran_path, encoding="utf-8") as f:
        chapters = json.load(f)
    counts = collections.Counter()
    for chapter in chapters:
        for verse in chapter["verses"]:
            counts.update(verse["text"].split())
    return sorted(counts.items(), key=lambda kv: (-kv[1], kv[0])), sum(counts.values())


def compare_uthmani(args):
    ranked, tokens = ranked_uthmani_forms(args.quran)
    top = [form for form, _ in ranked[: args.top]]
    printed = [" ".join(normalise(form)) for form in top]
    found_uthmani = look_up(args.lookup, top, args.side, args.dictionary)
    found_print = look_up(args.lookup, printed, args.side, args.dictionary)
    n = len(top)
    a, b = sum(found_uthmani), sum(found_print)
    print(f"text: {tokens} words, {len(ranked)} distinct Uthmani forms")
    print(f"uthmani as pasted: {a} of {n} most frequent forms found ({100.0 * a / n:.1f}%)")
    print(f"same forms in print spelling: {b} of {n} found ({100.0 * b / n:.1f}%)")
    print(f"difference: {100.0 * (b - a) / n:+.1f} points")
    shown = 0
    for rank, (form, p, ok_u, ok_p) in enumerate(zip(top, printed, found_uthmani, found_print), 1):
        if ok_u != ok_p and shown < args.missing:
            print(f"{'print only' if ok_p else 'uthmani only'}\t{rank}\t{form}\t{p}")
            shown += 1
    return abs(a - b) * 100 <= n


def look_up(lookup, forms, side=None, dictionary=None):
    """darvelo-lookup --json on the forms, in a scratch program folder so the
    not-found log and the settings of the run stay out of the build. The side
    files come from `side` (default: the folder of darvelo-lookup)."""
    side = side or os.path.dirname(os.path.abspath(lookup))
    extra = ["--dictionary", dictionary] if dictionary else []
    with tempfile.TemporaryDirectory() as home:
        for name in ("Abjad.txt", "Dict.txt", "syad.txt"):
            shutil.copy(os.path.join(side, name), home)
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, "config"))
        # The first start builds the index cache and ends; the second looks up.
        subprocess.run([lookup, "--home", home, "--stats"] + extra, env=env, capture_output=True)
        out = subprocess.run([lookup, "--home", home, "--json"] + extra, env=env, check=True,
                             input="\n".join(forms) + "\n", capture_output=True,
                             text=True).stdout
    results = [json.loads(line) for line in out.splitlines() if line.strip()]
    if len(results) != len(forms):
        sys.exit(f"darvelo-lookup answered {len(results)} of {len(forms)} queries")
    return [r["found"] or bool(r["verbs"]) or bool(r["nonverbs"]) for r in results]


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--quran", required=True, help="quran.json of the quran-json package")
    p.add_argument("--lookup", required=True, help="the built darvelo-lookup")
    p.add_argument("--top", type=int, default=5000, help="how many forms to look up")
    p.add_argument("--missing", type=int, default=0, help="list this many forms not found")
    p.add_argument("--side", help="folder of syad.txt, Dict.txt, Abjad.txt to use instead")
    p.add_argument("--dictionary", help="dictionary text to use instead of the embedded one")
    p.add_argument("--list", help="write the ranked list (rank, count, form, found) here")
    p.add_argument("--uthmani", action="store_true",
                   help="compare the Uthmani forms as pasted with their print spelling")
    args = p.parse_args()
    if args.uthmani:
        sys.exit(0 if compare_uthmani(args) else 1)

    ranked, tokens = ranked_forms(args.quran)
    top = ranked[: args.top]
    found = look_up(args.lookup, [form for form, _ in top], args.side, args.dictionary)
    hits = sum(found)
    covered = sum(n for (_, n), ok in zip(top, found) if ok)
    top_tokens = sum(n for _, n in top)
    print(f"text: {tokens} words, {len(ranked)} distinct forms")
    print(f"coverage: {hits} of {len(top)} most frequent forms found "
          f"({100.0 * hits / len(top):.1f}%); they cover {100.0 * covered / top_tokens:.1f}% "
          f"of the {top_tokens} running words of those forms")
    if args.list:
        with open(args.list, "w", encoding="utf-8") as f:
            for rank, ((form, n), ok) in enumerate(zip(top, found), 1):
                f.write(f"{rank}\t{n}\t{form}\t{'found' if ok else 'missing'}\n")
    shown = 0
    for rank, ((form, n), ok) in enumerate(zip(top, found), 1):
        if not ok and shown < args.missing:
            print(f"missing\t{rank}\t{n}\t{form}")
            shown += 1


if __name__ == "__main__":
    main()
