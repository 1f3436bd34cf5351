#!/usr/bin/env python3
"""Checks the lexicon form cases with darvelo-lookup, or shows what forms find.

A case file (tests/data/lexicon_forms/*.tsv) holds one case a line,
`form<TAB>headword<TAB>note`, `#` starting a comment. A case passes when the
lookup of the form shows an entry whose Arabic text begins with the headword
(as a whole word).

    tools/check_forms.py --lookup build/bin/darvelo-lookup tests/data/lexicon_forms/*.tsv
    tools/check_forms.py --lookup build/bin/darvelo-lookup --show FORM...

The lookups run in a scratch program folder, so the index cache and the
not-found log stay out of the build.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile


def look_up(lookup, forms):
    """The --json answers of darvelo-lookup for the forms, in order."""
    side = os.path.dirname(os.path.abspath(lookup))
    with tempfile.TemporaryDirectory() as home:
        for name in ("Abjad.txt", "Dict.txt", "syad.txt"):
            shutil.copy(os.path.join(side, name), home)
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, "config"))
        subprocess.run([lookup, "--home", home, "--stats"], env=env, capture_output=True)
        out = subprocess.run([lookup, "--home", home, "--json"], env=env, check=True,
                             input="\n".join(forms) + "\n", capture_output=True,
                             text=True).stdout
    answers = [json.loads(line) for line in out.splitlines() if line.strip()]
    if len(answers) != len(forms):
        sys.exit(f"darvelo-lookup answered {len(answers)} of {len(forms)} queries")
    return answers


def entry_texts(answer):
    """The Arabic entry texts of the lines an answer shows."""
    return [line.split("  =  ", 1)[-1] for line in answer["verbs"] + answer["nonverbs"]]


def shows(answer, headword):
    return any(t == headword or t.startswith(headword + " ") for t in entry_texts(answer))


def read_cases(path):
    cases = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) < 2 or not fields[0] or not fields[1]:
                sys.exit(f"{path}:{number}: expected form<TAB>headword<TAB>note")
            cases.append((path, number, fields[0], fields[1]))
    return cases


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--lookup", required=True, help="the built darvelo-lookup")
    p.add_argument("--show", action="store_true", help="print what each argument finds")
    p.add_argument("items", nargs="+", help="case files, or forms with --show")
    args = p.parse_args()

    if args.show:
        for form, answer in zip(args.items, look_up(args.lookup, args.items)):
            lines = answer["verbs"] + answer["nonverbs"]
            print(f"{form}\t{answer['word']}\t#{answer['attempt']}\t" + " | ".join(lines))
        return 0

    cases = [c for path in args.items for c in read_cases(path)]
    answers = look_up(args.lookup, [form for _, _, form, _ in cases])
    failed = 0
    for (path, number, form, headword), answer in zip(cases, answers):
        if not shows(answer, headword):
            failed += 1
            print(f"{path}:{number}: {form} does not show {headword}; it shows "
                  + " | ".join(entry_texts(answer)[:6]))
    print(f"{len(cases) - failed} of {len(cases)} cases pass")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
