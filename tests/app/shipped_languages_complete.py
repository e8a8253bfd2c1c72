#!/usr/bin/env python3
"""A language ships only when it is complete: for every language the game ships (app's
shippedLanguages), its catalogue has every text of the sources translated, lupdate run over the
sources again finding nothing new and nothing gone, and its help page has every section of the
English one, at the same level and with the same anchor, in the same order.
Usage: shipped_languages_complete.py LANGUAGE_RULE.h HELP_DIR CATALOGUE_DIRS LUPDATE [LUPDATE_ARGS...]
CATALOGUE_DIRS is a colon-separated list of folders holding crustopolis_CODE.ts (the sources', and
the build's for the languages it makes)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def shipped_languages(header):
    with open(header, encoding="utf-8") as f:
        found = re.search(r"shippedLanguages\[\]\s*=\s*\{([^}]*)\}", f.read())
    if not found:
        sys.exit(f"{header}: no shippedLanguages list found")
    return re.findall(r'"([^"]+)"', found.group(1))


def unfinished(ts):
    """What a catalogue lacks, one line each."""
    problems = []
    for context in ElementTree.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            forms = [f.text for f in translation.iter("numerusform")] if translation is not None else []
            if message.get("numerus") == "yes":
                empty = not forms or not all(forms)
            else:
                empty = translation is None or not translation.text
            if kind or empty:
                problems.append(f'{name}: "{source}" is {kind or "not translated"}')
    return problems


def messages(ts):
    return sum(1 for _ in ElementTree.parse(ts).getroot().iter("message"))


# A section: a heading's level and its anchor (or none), as the contents and the links name it.
HEADING = re.compile(r"<h([1-6])((?:\s[^>]*)?)>(.*?)</h\1>", re.S)


def sections(help_file):
    with open(help_file, encoding="utf-8") as f:
        text = f.read()
    out = []
    for level, attributes, title in HEADING.findall(text):
        anchor = re.search(r'\sid="([^"]*)"', attributes)
        out.append((int(level), anchor.group(1) if anchor else None, re.sub(r"<[^>]*>", "", title).strip()))
    return out


def main(header, help_dir, catalogue_dirs, lupdate, lupdate_args):
    problems = []
    languages = [code for code in shipped_languages(header) if code != "en"]
    catalogues = {}
    for code in languages:
        found = [os.path.join(d, f"crustopolis_{code}.ts") for d in catalogue_dirs.split(":")]
        found = [f for f in found if os.path.isfile(f)]
        if found:
            catalogues[code] = found[0]
        else:
            problems.append(f"{code}: no catalogue crustopolis_{code}.ts")

    # lupdate over the sources, into copies: a text the sources gained shows as unfinished, and a
    # text they lost leaves the copy with fewer messages.
    with tempfile.TemporaryDirectory() as work:
        copies = {}
        for code, ts in catalogues.items():
            copies[code] = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copies[code])
        if copies:
            run = subprocess.run([lupdate, "-silent", *lupdate_args, "-ts", *copies.values()],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                sys.exit(f"lupdate failed:\n{run.stdout}{run.stderr}")
        for code, copy in copies.items():
            problems += [f"{code}: {p}" for p in unfinished(copy)]
            gone = messages(catalogues[code]) - messages(copy)
            if gone > 0:
                problems.append(f"{code}: {gone} text(s) of the catalogue are no longer in the sources")

    english = sections(os.path.join(help_dir, "pizza.hlp"))
    if len(english) < 2:
        problems.append("pizza.hlp: no sections found")
    for code in languages:
        help_file = os.path.join(help_dir, f"pizza_{code}.hlp")
        if not os.path.isfile(help_file):
            problems.append(f"{code}: no help page pizza_{code}.hlp")
            continue
        translated = sections(help_file)
        shape = [(level, anchor) for level, anchor, _ in translated]
        for i, (level, anchor, title) in enumerate(english):
            if i >= len(shape) or shape[i] != (level, anchor):
                problems.append(f'{code}: pizza_{code}.hlp lacks the section "{title}" (h{level}'
                                f'{", id " + anchor if anchor else ""}) where English has it, as section {i + 1}')
                break
        if len(shape) > len(english):
            problems.append(f"{code}: pizza_{code}.hlp has sections English does not have")

    for p in problems:
        print(p)
    print(f"{len(languages)} languages checked: {'complete' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]))
