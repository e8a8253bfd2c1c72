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
# Two announcements of one moment can both read as the second when the listener asks for the
# name: a text seen twice within a tenth of a second is one (the first one's own text is still
# checked below, among the game's own voice's messages).
sent = []
last = (None, -1.0)
for when, text in json.load(open(sys.argv[2])):
    if not (text == last[0] and when - last[1] < 0.1):
        sent.append(text)
    last = (text, when)

# From the server's side, so every client counts (Orca's and the game's own voice): a message
# is being spoken from the moment its text goes to the output module; the module's END says it
# was spoken whole, a stop that it was cut off. A text never sent to the module was not spoken.
spoken = []  # [text, "whole" | "cut off" | "speaking"] in the order they were spoken
own_voice, own_fd = [], None  # what the game's own voice gave speech-dispatcher, in order
for line in log:
    if m := re.search(r"speechd:\s+(\d+):DATA:\|SET SELF CLIENT_NAME \S*:crustopolis:", line):
        own_fd = m.group(1)
    elif own_fd and (m := re.search(r"speechd:\s+(\d+):DATA:\|(.*)", line)) and m.group(1) == own_fd:
        text = m.group(2).strip()
        if text not in ("", ".") and not re.fullmatch(r"(SPEAK|SET|QUIT|CANCEL|STOP|HISTORY|BLOCK)\b.*", text, re.I):
            own_voice.append(text)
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
# And everything the game's own voice was given (none while the screen reader is off).
voice_whole, heard = 0, set()
for text in own_voice:
    times = [i for i, (t, fate) in enumerate(spoken) if i not in heard and same(t, text) and fate == "whole"]
    if times:
        heard.add(times[0])
        voice_whole += 1
    else:
        print(f"  the game's voice, not heard whole: {text}")
if own_voice:
    print(f"{len(own_voice)} said by the game's own voice: {voice_whole} whole")
sys.exit(0 if sent and tally["whole"] == len(sent) and voice_whole == len(own_voice) else 1)
