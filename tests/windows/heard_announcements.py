#!/usr/bin/python3
# What speech-dispatcher did with each announcement the game sent (orca_day.py's record), from its
# log at level 5: spoken whole (the output module reported its end), cut off (stopped while it
# was being spoken), or never spoken (cancelled while it waited, or never given to speech).
# Fails unless every announcement was spoken whole.
# Usage: heard_announcements.py speech-dispatcher.log sent.json
import html
import json
import re
import sys

log = open(sys.argv[1], errors="replace").read().splitlines()
sent = [text for _, text in json.load(open(sys.argv[2]))]

# From the server's side, so every client counts (Orca's and the game's own voice): a message
# is being spoken from the moment its text goes to the output module; the module's END says it
# was spoken whole, a stop that it was cut off. A text never sent to the module was not spoken.
spoken = []  # [text, "whole" | "cut off" | "speaking"] in the order they were spoken
for line in log:
    if m := re.search(r"Command sent to output module: \|(.*?)(\| \(\d+\))?$", line):
        if m.group(1) == "STOP" and spoken and spoken[-1][1] == "speaking":
            spoken[-1][1] = "cut off"
            continue
        text = html.unescape(re.sub(r"<[^>]+>", "", m.group(1))).strip()
        if text and text not in (".", "SPEAK") and not re.fullmatch(r"[A-Z_]+( .*)?", text):
            spoken.append([text, "speaking"])
    elif spoken and spoken[-1][1] == "speaking":
        if "Event from output module while speaking: |702 END" in line:
            spoken[-1][1] = "whole"
        elif "got stopped" in line or "__spd_stopped" in line:
            spoken[-1][1] = "cut off"


def same(a, b):
    return a.rstrip(".").strip() == b.rstrip(".").strip()


tally = {"whole": 0, "cut off": 0, "never spoken": 0}
used = set()
for text in sent:
    # The best of the times it was spoken and not yet counted: a screen reader may say an
    # announcement twice (once from the game's voice, once itself), one of them whole.
    times = [i for i, (t, _) in enumerate(spoken) if i not in used and same(t, text)]
    if not times:
        tally["never spoken"] += 1
        print(f"  never spoken: {text}")
        continue
    best = next((i for i in times if spoken[i][1] == "whole"), times[0])
    used.add(best)
    fate = "whole" if spoken[best][1] == "whole" else "cut off"
    tally[fate] += 1
    if fate != "whole":
        print(f"  {fate}: {text}")
print(f"{len(sent)} announcements sent: " + ", ".join(f"{n} {what}" for what, n in tally.items()))
sys.exit(0 if sent and tally["whole"] == len(sent) else 1)
