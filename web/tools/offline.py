#!/usr/bin/env python3
"""Writes the site's service worker: the template with the list of every file in the site, the
files every language plays with, and a version made from their contents, so that any change to
any file makes a new version.
Usage: offline.py TEMPLATE SITE_DIR"""
import hashlib
import json
import os
import sys


def main(template, site):
    files = sorted(os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
                   for folder, _, names in os.walk(site) for name in names if name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as f:
            digest.update(f.read())
    with open(template, encoding="utf-8") as f:
        text = f.read()
    # A language's catalogue, help and manifest, the fonts (which faces a language uses is the
    # page's to say), the icons and the screenshots (only installing asks for them) are kept as
    # they are used.
    by_use = ("lang/", "help/", "fonts/", "icons/", "screenshots/", "manifest_")
    common = ["./"] + [name for name in files if not name.startswith(by_use)]
    text = (text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(["./"] + files))
            .replace("@COMMON@", json.dumps(common)))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
