#!/usr/bin/env python3
"""Writes the page and its manifests in the player's languages, with the page's own words that
are read before the game runs or without it, from the catalogues: into index.html, the
could-not-start and no-script lines in every language, one below the other (the page cannot tell
the player's language without the game, nor without JavaScript), and its description and Home
Screen title for search engines and iPads, in English; a manifest a language,
manifest_CODE.webmanifest (English: manifest.webmanifest), with the game's name and description,
which the page links once it knows the language.
Usage: page.py WORDS.json INDEX.html MANIFEST.webmanifest SITE_DIR CATALOGUE.json..."""
import html
import json
import os
import sys


def phrase(contexts, english):
    text = contexts.get("WebPage", {}).get(english)
    return text if isinstance(text, str) and text else english


def lines(languages, words, key):
    """One <p lang> a language, in order, leaving out a text the line before it already says."""
    out, said = [], set()
    for code, contexts in languages:
        text = phrase(contexts, words[key])
        if text in said:
            continue
        said.add(text)
        out.append(f'<p lang="{code.replace("_", "-")}">{html.escape(text, quote=False)}</p>')
    return "\n".join(out)


def main(words_file, index_file, manifest_file, site, catalogues):
    with open(words_file, encoding="utf-8") as f:
        words = json.load(f)
    languages = [("en", {})]
    for file in catalogues:
        with open(file, encoding="utf-8") as f:
            languages.append((os.path.splitext(os.path.basename(file))[0], json.load(f)["contexts"]))

    with open(index_file, encoding="utf-8") as f:
        page = f.read()
    for placeholder, key in (("@NOT_STARTED@", "notStarted"), ("@NO_SCRIPT@", "noScript")):
        if placeholder not in page:
            sys.exit(f"{index_file} has no {placeholder}")
        page = page.replace(placeholder, lines(languages, words, key))
    # The page's meta (what a search engine shows of it, and a Home Screen's name), read before
    # the game knows the language: in English.
    for placeholder, key in (("@DESCRIPTION@", "appDescription"), ("@APP_NAME@", "appName")):
        if placeholder not in page:
            sys.exit(f"{index_file} has no {placeholder}")
        page = page.replace(placeholder, html.escape(words[key], quote=True))
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)

    with open(manifest_file, encoding="utf-8") as f:
        manifest = json.load(f)
    for code, contexts in languages:
        name = phrase(contexts, words["appName"])
        manifest.update(lang=code.replace("_", "-"), name=name, short_name=name,
                        description=phrase(contexts, words["appDescription"]))
        target = "manifest.webmanifest" if code == "en" else f"manifest_{code}.webmanifest"
        with open(os.path.join(site, target), "w", encoding="utf-8") as f:
            json.dump(manifest, f, ensure_ascii=False, indent=2)
            f.write("\n")


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:])
