#!/usr/bin/env python3
"""Measures how often darvelo-lookup ends on the right stem of a word form.

Generates surface form -> stem pairs from Hunspell's Arabic dictionary
(Debian's hunspell-ar: /usr/share/hunspell/ar.dic and ar.aff) by applying
its affix rules, builds a dictionary that holds exactly the stems, looks
every form up with darvelo-lookup --json, and reports:

  cascade   the lookup alone ends on the stem (found, its word is the stem)
  top       the lookup's word when it collected entries, else the analysis
  readings  the stem is the top answer or among the other readings

per class of form (verbs: past, imperfect, imperative; nouns: participles,
masdars of the derived forms, other nouns). The sample is seeded, so a run
is repeatable.

  python3 tools/analysis_eval.py --lookup build/bin/darvelo-lookup \
      [--per-class 1000] [--seed 1] [--failures 20]
"""

import argparse
import collections
import json
import os
import random
import re
import subprocess
import sys
import tempfile

HUNSPELL_DIR = "/usr/share/hunspell"
MARKS = re.compile("[\u064b-\u0652\u0640\u0670]")
ALPHABET = "ابتثجحخدذرزسشصضطظعغفقكلمنهوي"
MAX_FORMS = 400  # forms generated per dictionary word before sampling


def normalise(text):
    """The word as the lookup sees it: no marks, hamza alefs as bare alef."""
    text = MARKS.sub("", text)
    return text.replace("أ", "ا").replace("إ", "ا").replace("آ", "ا").replace("ٱ", "ا")


class AffixRule:
    def __init__(self, strip, add, cont, cond):
        self.strip = "" if strip == "0" else strip
        self.add = "" if add == "0" else add
        self.cont = cont
        self.cond = cond


def read_aff(path):
    aliases, morphs, rules, kinds = [""], [""], collections.defaultdict(list), {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if not fields:
                continue
            if fields[0] == "AF" and len(fields) >= 2 and not fields[1].isdigit():
                aliases.append(fields[1])
            elif fields[0] == "AM" and len(fields) >= 2 and not fields[1].isdigit():
                morphs.append(line[3:].strip())
            elif fields[0] in ("PFX", "SFX") and len(fields) >= 5:
                add, _, cont = fields[3].partition("/")
                cond = fields[4]
                suffix = fields[0] == "SFX"
                pattern = re.compile((".*" + cond + "$") if suffix else ("^" + cond + ".*"))
                rules[fields[1]].append(AffixRule(fields[2], add, cont, pattern))
                kinds[fields[1]] = fields[0]
    return aliases, morphs, rules, kinds


def flags_of(alias_text, aliases):
    if not alias_text:
        return []
    if alias_text.isdigit():
        idx = int(alias_text)
        alias_text = aliases[idx] if idx < len(aliases) else ""
    return [alias_text[i:i + 2] for i in range(0, len(alias_text) - 1, 2)]


def expand(word, flags, aliases, rules, kinds):
    """The forms of `word`: suffix chains up to three deep, then prefixes."""
    suffixed = [(word, list(flags))]
    frontier = [(word, list(flags), 0)]
    while frontier and len(suffixed) < MAX_FORMS:
        form, fl, depth = frontier.pop()
        if depth == 3:
            continue
        for flag in fl:
            if kinds.get(flag) != "SFX":
                continue
            for rule in rules[flag]:
                if not form.endswith(rule.strip) or not rule.cond.match(form):
                    continue
                base = form[:len(form) - len(rule.strip)] if rule.strip else form
                cont = flags_of(rule.cont, aliases)
                new = base + rule.add
                suffixed.append((new, list(flags) + cont))
                frontier.append((new, cont, depth + 1))
    forms = set()
    for form, fl in suffixed:
        forms.add(form)
        for flag in set(fl):
            if kinds.get(flag) != "PFX":
                continue
            for rule in rules[flag]:
                if form.startswith(rule.strip) and rule.cond.match(form):
                    forms.add(rule.add + form[len(rule.strip):])
        if len(forms) > MAX_FORMS:
            break
    return forms


def classify(word, morph):
    if "po:verb" in morph:
        if "is:imp" in morph and "is:pst" not in morph and "is:prst" not in morph:
            return "verb-imperative"
        return "verb-past" if "is:pst" in morph else "verb-imperfect"
    bare = normalise(word)
    if re.match("^(ت..ي.|ا.ت.ا.|است..ا.|ان..ا.|ت.ا..|ت...)$", bare) and len(bare) >= 4:
        return "masdar"
    if bare.startswith("م") and len(bare) >= 4:
        return "participle"
    return "noun"


def stem_of(word, morph):
    match = re.search(r"st:(\S+)", morph)
    return normalise(match.group(1) if match else word)


def sample_pairs(per_class, seed):
    aliases, morphs, rules, kinds = read_aff(os.path.join(HUNSPELL_DIR, "ar.aff"))
    pools = collections.defaultdict(list)
    with open(os.path.join(HUNSPELL_DIR, "ar.dic"), encoding="utf-8") as f:
        next(f)
        for line in f:
            line = line.rstrip("\n")
            head, _, morph_alias = line.partition("\t")
            word, _, flag_alias = head.partition("/")
            if not flag_alias or not re.match("^[\u0621-\u0652]+$", word):
                continue  # the stop words come pre-expanded without flags
            morph = morphs[int(morph_alias)] if morph_alias.isdigit() and int(
                morph_alias) < len(morphs) else ""
            pools[classify(word, morph)].append((word, flag_alias, morph))
    rng = random.Random(seed)
    pairs = []
    for cls in sorted(pools):
        entries = pools[cls]
        rng.shuffle(entries)
        taken = 0
        for word, flag_alias, morph in entries:
            if taken >= per_class:
                break
            stem = stem_of(word, morph)
            if not stem or stem[0] not in ALPHABET:
                continue
            forms = sorted(f for f in expand(word, flags_of(flag_alias, aliases), aliases, rules,
                                             kinds) if normalise(f) != stem)
            for form in rng.sample(forms, min(2, len(forms))):
                pairs.append((cls, form, stem))
                taken += 1
    return pairs


def write_folder(folder, stems):
    rows = []
    for n, (stem, verb) in enumerate(sorted(stems.items()), 1):
        rows.append('%d,"arti %d","%s","%s"\r\n' % (1 if verb else 0, n, stem, stem))
    with open(os.path.join(folder, "dictionary.txt"), "wb") as f:
        f.write("".join(rows).encode("cp1256"))
    with open(os.path.join(folder, "Abjad.txt"), "wb") as f:
        f.write("".join(c + "\r\n" for c in ALPHABET).encode("cp1256"))
    for name in ("syad.txt", "Dict.txt"):
        open(os.path.join(folder, name), "wb").close()


def run_lookup(lookup, folder, forms):
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(folder, "config"))
    out = subprocess.run([lookup, "--home", folder, "--dictionary",
                          os.path.join(folder, "dictionary.txt"), "--json"],
                         input="\n".join(forms) + "\n", capture_output=True, text=True,
                         env=env, check=True)
    return [json.loads(line) for line in out.stdout.splitlines()]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lookup", required=True, help="the darvelo-lookup program")
    parser.add_argument("--per-class", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--failures", type=int, default=10, help="failures shown per class")
    args = parser.parse_args()
    if not os.path.exists(os.path.join(HUNSPELL_DIR, "ar.aff")):
        print("analysis_eval: hunspell-ar is not installed (%s/ar.aff)" % HUNSPELL_DIR,
              file=sys.stderr)
        return 77
    pairs = sample_pairs(args.per_class, args.seed)
    stems = {}
    for cls, _, stem in pairs:
        stems[stem] = stems.get(stem, False) or cls.startswith("verb")
    with tempfile.TemporaryDirectory() as folder:
        write_folder(folder, stems)
        results = run_lookup(args.lookup, folder, [form for _, form, _ in pairs])
    counts = collections.defaultdict(collections.Counter)
    failures = collections.defaultdict(list)
    for (cls, form, stem), r in zip(pairs, results):
        collected = bool(r["verbs"] or r["nonverbs"])
        cascade = r["found"] and collected and r["word"] == stem
        top = r["word"] if collected else (r["analysis"] or {}).get("key")
        readings = {top} | {x["key"] for x in r.get("readings", [])}
        for c in (cls, "all"):
            counts[c]["pairs"] += 1
            counts[c]["cascade"] += cascade
            counts[c]["top"] += top == stem
            counts[c]["readings"] += stem in readings
        if top != stem:
            failures[cls].append("%s -> %s (want %s%s)" % (
                form, top, stem, "" if stem in readings else ", not among the readings"))
    print("%d pairs, %d stems in the dictionary" % (len(pairs), len(stems)))
    print("%-16s %6s %9s %9s %9s" % ("class", "pairs", "cascade", "top", "readings"))
    for cls in sorted(counts, key=lambda c: (c == "all", c)):
        c = counts[cls]
        print("%-16s %6d %8.1f%% %8.1f%% %8.1f%%" % (
            cls, c["pairs"], 100.0 * c["cascade"] / c["pairs"], 100.0 * c["top"] / c["pairs"],
            100.0 * c["readings"] / c["pairs"]))
    for cls in sorted(failures):
        print("\nfailures of %s (%d), first %d:" % (cls, len(failures[cls]), args.failures))
        for line in failures[cls][:args.failures]:
            print("  " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
