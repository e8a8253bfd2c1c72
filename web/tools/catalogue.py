#!/usr/bin/env python3
"""Turns a Qt catalogue (.ts) into the page's JSON: {"contexts": {context:
{source: translation, or its forms in Qt's order for a counted text}}}. As lrelease does, a message
without a translation is left out (the page then shows its English), and so are obsolete ones.
Usage: catalogue.py IN.ts OUT.json"""
import json
import os
import sys
import xml.etree.ElementTree as ElementTree


def main(source, target):
    root = ElementTree.parse(source).getroot()
    contexts = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("obsolete", "vanished"):
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")]
            text = forms if message.get("numerus") == "yes" else (translation.text or "")
            if not text or (isinstance(text, list) and not any(text)):
                continue
            contexts.setdefault(name, {})[message.findtext("source")] = text
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as out:
        json.dump({"contexts": contexts}, out, ensure_ascii=False, separators=(",", ":"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
