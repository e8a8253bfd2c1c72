#!/usr/bin/python3
# A brisk keyboard day for orca_day.sh: the map cursor, the next-order key and the status keys
# pressed every 0.4 s while the day's announcements come, then Stop. Records every announcement
# the game sent (the announcer's text, over AT-SPI) with its time, for heard_announcements.py.
# Usage: orca_day.py path/to/crustopolis seconds sent.json speech-dispatcher.log
import json
import os
import subprocess
import sys
import time

import pyatspi

from atspi_session import check, finish, pump, wait_for, window
import atspi_session

game_path, seconds, sent_path, speech_log = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4]
sent = []


def on_event(e):
    try:
        if e.host_application is None or e.host_application.name != "crustopolis":
            return
        if e.source.getRoleName() == "notification" and e.source.name:
            sent.append((time.time(), e.source.name))
    except Exception:  # the source may be gone already
        pass


pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name")


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


game = atspi_session.start(game_path)
wait_for(lambda: window("About Crustopolis"), 30, "the About window")
pump(2)
key("Return")
wait_for(lambda: window("Crustopolis"), 20, "the main window")
pump(2)
key("alt+s")
# A status key now and then, among the map's keys, as a child asks while moving about.
keys = ["Right", "Up", "Right", "Up", "n", "Left", "Down", "F2", "Right", "Right", "Up", "n", "Down", "Left", "Left",
        "Up", "Right", "F3", "Down", "n", "Left", "Up", "Right", "Down", "Left", "F4", "n", "Right", "Up", "Down",
        "Left", "Right", "Up", "F5"]
end = time.monotonic() + seconds
pressed = 0
while time.monotonic() < end:
    key(keys[pressed % len(keys)])
    pressed += 1
    pump(0.4)
key("alt+s")  # Stop: "The day is over"
# What is still queued is said while the program runs: wait until speech-dispatcher has been
# quiet for five seconds (its log stops growing), as a child listens before leaving the results.
quiet_since, size, give_up_at = time.monotonic(), -1, time.monotonic() + 120
while time.monotonic() - quiet_since < 5 and time.monotonic() < give_up_at:
    pump(0.5)
    if os.path.getsize(speech_log) != size:
        size, quiet_since = os.path.getsize(speech_log), time.monotonic()
game.kill()
json.dump(sent, open(sent_path, "w"))
check(len(sent) > 0, f"{len(sent)} announcements sent during {pressed} key presses")
finish("a brisk keyboard day under Orca")
