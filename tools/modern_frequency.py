#!/usr/bin/env python3
"""Frequency list of modern Arabic word forms, counted from the Arabic
translations that free software ships in Debian packages.

Each source is a Debian package (.deb, as `apt-get download` fetches it) and
the licence of its translations, given as --deb FILE.deb=LICENCE. From each
package the Arabic message catalogues are read: gettext .mo files under a
locale folder `ar` (GNOME, GIMP, VLC, LibreOffice...), Mozilla language packs
(.xpi: .ftl, .properties, .dtd) and LibreOffice's Arabic registry files
(.xcd). Word lists and dictionaries inside a package (hyphenation, spelling,
autocorrect, wordbook, timezone and language-name catalogues) are not read.

Tokens are the runs of letters (with their vowel marks) between non-letters;
a run holding any non-Arabic letter (Latin and the like: a program name, a
placeholder such as %s or {name}) is dropped. Each token is normalised as the
lookup normalises a query: vowel marks, shadda and tatweel removed, alef with
hamza or madda and alef wasla written as bare alef. A message and its plural
forms count once each; an identical message text met again in another
catalogue of the same package counts again (it is shown again).

    tools/modern_frequency.py --deb /tmp/src/vlc-l10n_3.0.24_all.deb=GPL-2+ ... \\
        --min 2 --out resources/lexicon/review/modern_counts.tsv

Only counts go out, never the running text. The coverage of the listed forms
(the share the lookup finds, by type and by token):

    tools/modern_frequency.py --counts resources/lexicon/review/modern_counts.tsv \\
        --lookup build/bin/darvelo-lookup [--list FILE]
"""

import argparse
import collections
import gettext
import io
import os
import re
import subprocess
import sys
import tarfile
import tempfile
import unicodedata
import zipfile

# Catalogues that are word lists rather than running text.
SKIP_NAMES = re.compile(r"timezones|iso_639|iso_15924|hyph|autocorr|wordbook|\.dic$|\.aff$|"
                        r"\.bau$|\.dat$")
ARABIC_LETTER = re.compile("[\u0621-\u063A\u0641-\u064A\u0671]")
MARKS = re.compile("[\u0610-\u061A\u064B-\u065F\u0670\u06D6-\u06ED\u0640]")
# Program placeholders: printf (%s, %1$d, %(name)s), Fluent/Python braces
# ({ $name }, {0}), shell-like $VAR and $1, XML entities and tags.
PLACEHOLDERS = re.compile(r"%(\(\w+\))?[-+ #0-9.*$]*[a-zA-Z]|\{[^{}]*\}|\$\w+|&\w+;|<[^<>]*>")

ACCELERATOR = re.compile(r"[~_&](?=\w)")


def is_letter(ch):
    return unicodedata.category(ch)[0] == "L" or unicodedata.category(ch) == "Mn"


def normalise(token):
    token = MARKS.sub("", token)
    for a in "\u0622\u0623\u0625\u0671":
        token = token.replace(a, "\u0627")
    return token


def tokens(text):
    """The normalised Arabic word forms of one message."""
    text = PLACEHOLDERS.sub(" ", text)
    # Menu accelerators (~, _ and & before the marked letter) sit inside words.
    text = ACCELERATOR.sub("", text)
    run = []
    for ch in text + " ":
        if is_letter(ch):
            run.append(ch)
            continue
        if run:
            word = "".join(run)
            run = []
            letters = [c for c in word if unicodedata.category(c)[0] == "L"]
            if letters and all(ARABIC_LETTER.match(c) for c in letters):
                word = normalise(word)
                if word:
                    yield word


def mo_messages(data):
    catalogue = gettext.GNUTranslations(io.BytesIO(data))
    for key, value in catalogue._catalog.items():
        msgid = key[0] if isinstance(key, tuple) else key
        if msgid == "":
            continue  # the catalogue's header
        yield value


def text_messages(data):
    text = data.decode("utf-8", errors="replace")
    for line in text.splitlines():
        stripped = line.strip()
        if stripped.startswith("#") or stripped.startswith("<!--"):
            continue
        yield line


def package_texts(deb):
    """(name, messages) of every Arabic catalogue in the package."""
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["dpkg-deb", "-x", deb, tmp], check=True)
        for folder, _, files in sorted(os.walk(tmp)):
            for name in sorted(files):
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, tmp)
                if SKIP_NAMES.search(rel):
                    continue
                parts = rel.split(os.sep)
                if name.endswith(".mo") and "ar" in parts:
                    with open(path, "rb") as f:
                        yield rel, list(mo_messages(f.read()))
                elif name.endswith(".xpi") and "-ar@" in name:
                    with zipfile.ZipFile(path) as z:
                        for member in sorted(z.namelist()):
                            if member.endswith((".ftl", ".properties", ".dtd")) and \
                                    not SKIP_NAMES.search(member):
                                yield rel + "!" + member, list(text_messages(z.read(member)))
                elif name.endswith(".xcd") and re.search(r"(^|[-_])ar\.xcd$", name):
                    with open(path, "rb") as f:
                        yield rel, list(text_messages(f.read()))


def deb_field(deb, field):
    return subprocess.run(["dpkg-deb", "-f", deb, field], check=True, capture_output=True,
                          text=True).stdout.strip()


def read_counts(path):
    counts = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or line.startswith("form\t") or not line.strip():
                continue
            form, n = line.rstrip("\n").split("\t")
            counts.append((form, int(n)))
    return counts


def coverage(args):
    """Token and type coverage of the listed forms by darvelo-lookup, a form
    counting as found as tools/coverage.py counts it."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from coverage import look_up  # noqa: E402 (the tool beside this one)
    counts = read_counts(args.counts)
    found = look_up(args.lookup, [form for form, _ in counts])
    tokens_all = sum(n for _, n in counts)
    tokens_found = sum(n for (_, n), ok in zip(counts, found) if ok)
    print(f"types: {sum(found)} of {len(counts)} found ({100.0 * sum(found) / len(counts):.1f}%)")
    print(f"tokens: {tokens_found} of {tokens_all} found ({100.0 * tokens_found / tokens_all:.1f}%)")
    if args.list:
        with open(args.list, "w", encoding="utf-8") as f:
            for rank, ((form, n), ok) in enumerate(zip(counts, found), 1):
                f.write(f"{rank}\t{n}\t{form}\t{'found' if ok else 'missing'}\n")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--deb", action="append", metavar="FILE.deb=LICENCE")
    p.add_argument("--counts", help="with --lookup: the counts file to measure")
    p.add_argument("--lookup", help="the built darvelo-lookup: measure the coverage of --counts")
    p.add_argument("--list", help="with --lookup: write rank, count, form, found here")
    p.add_argument("--min", type=int, default=2, help="write only forms met this often")
    p.add_argument("--out")
    args = p.parse_args()
    if args.lookup:
        if not args.counts:
            sys.exit("--lookup needs --counts")
        coverage(args)
        return
    if not args.deb or not args.out:
        sys.exit("give --deb FILE.deb=LICENCE (one or more) and --out")

    counts = collections.Counter()
    header = []
    for deb_arg in args.deb:
        deb, _, licence = deb_arg.partition("=")
        if not licence:
            sys.exit(f"{deb_arg}: give the licence as FILE.deb=LICENCE")
        package_counts = collections.Counter()
        catalogues = 0
        for _, messages in package_texts(deb):
            catalogues += 1
            for message in messages:
                package_counts.update(tokens(message))
        counts.update(package_counts)
        header.append(f"#   {deb_field(deb, 'Package')} {deb_field(deb, 'Version')} (Debian 12), "
                      f"licence {licence}: {catalogues} Arabic catalogues, "
                      f"{sum(package_counts.values())} tokens")
    ranked = sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))
    kept = [(form, n) for form, n in ranked if n >= args.min]
    tmp = args.out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("# Word forms of modern Arabic and how often they occur, counted by\n"
                "# tools/modern_frequency.py from the Arabic translations (message catalogues) of\n"
                "# these Debian packages; only counts are kept here, none of the text:\n")
        f.write("\n".join(header) + "\n")
        f.write(f"# Total: {sum(counts.values())} tokens, {len(counts)} types (distinct normalised "
                f"forms); listed: the {len(kept)} forms met at least {args.min} times, "
                f"{sum(n for _, n in kept)} tokens.\n")
        f.write("form\tcount\n")
        for form, n in kept:
            f.write(f"{form}\t{n}\n")
    os.replace(tmp, args.out)
    print(f"{sum(counts.values())} tokens, {len(counts)} types, {len(kept)} forms written")


if __name__ == "__main__":
    main()
