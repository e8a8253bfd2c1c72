#!/usr/bin/env python3
"""Writes the site's service worker: the template with the list of every file in the site and a
version made from their contents, so that any change to any file makes a new version.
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
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(["./"] + files))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
