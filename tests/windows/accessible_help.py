#!/usr/bin/python3
# Opens the help viewer of the real program with F1 and checks what assistive technology gets of
# the help page: the help file's headings with their levels and its links, a link's action that
# moves the view to its section, and Tab announcing the link it selects. Run by accessible_day.sh
# inside its own display and buses.
import html.parser
import os
import re
import subprocess
import sys

import pyatspi

from atspi_session import check, finish, pump, wait_for, window
import atspi_session

game_path = sys.argv[1]
focus_events = []  # (role, name) of every object that took the focus


def on_focus(e):
    try:
        if e.detail1 == 1 and e.host_application is not None and e.host_application.name == "crustopolis":
            focus_events.append((e.source.getRoleName(), e.source.name or ""))
    except Exception:  # the source may be gone already
        pass


def descendants(obj):
    for child in obj:
        if child is not None:
            yield child
            yield from descendants(child)


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


class Outline(html.parser.HTMLParser):
    """The headings (level, text) and link texts of a help file, as a reader should find them."""

    def __init__(self):
        super().__init__()
        self.headings, self.links, self.heading, self.link = [], [], None, None

    def handle_starttag(self, tag, attrs):
        if re.fullmatch(r"h[1-6]", tag):
            self.heading = (int(tag[1]), [])
        elif tag == "a" and dict(attrs).get("href"):
            self.link = []

    def handle_endtag(self, tag):
        if self.heading and re.fullmatch(r"h[1-6]", tag):
            self.headings.append((self.heading[0], " ".join("".join(self.heading[1]).split())))
            self.heading = None
        elif self.link is not None and tag == "a":
            self.links.append(" ".join("".join(self.link).split()))
            self.link = None

    def handle_data(self, data):
        for words in (self.heading and self.heading[1], self.link):
            if words is not None:
                words.append(data)


outline = Outline()
with open(os.path.join(os.path.dirname(game_path), "pizza.hlp"), encoding="utf-8") as f:
    outline.feed(f.read())

pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
game = atspi_session.start(game_path)
wait_for(lambda: window("About Crustopolis"), 30, "the About window on the accessibility bus")
subprocess.run(["xdotool", "key", "F1"], check=True)
help_window = wait_for(lambda: window("Crustopolis Help"), 20, "the help window")
check(help_window.getRoleName() == "frame", "the help window is a frame named 'Crustopolis Help'")

page = wait_for(lambda: next((o for o in descendants(help_window) if o.getRoleName() == "document frame"), None),
                10, "the help page's document")
parts = [o for o in page]
headings = [(o.description, o.name) for o in parts if o.getRoleName() == "heading"]
links = {o.name: o for o in parts if o.getRoleName() == "link"}
print("     headings: " + " | ".join(f"{n} ({d})" for d, n in headings))
check(headings == [(f"level {level}", text) for level, text in outline.headings],
      f"the page's {len(outline.headings)} headings, with their levels, in the help file's order")
check(list(links) == outline.links, f"the page's {len(outline.links)} links, in the help file's order")
check(any(o.getRoleName() == "label" and outline.headings[0][1] in o.queryText().getText(0, 200)
          for o in descendants(help_window)), "the page's text is still read as before")

# Tab selects the first link of the page, and a screen reader hears it as the focus.
for wid in subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Crustopolis Help$"],
                          capture_output=True, text=True).stdout.split():
    subprocess.run(["xdotool", "windowfocus", wid], capture_output=True)
pump(0.5)
subprocess.run(["xdotool", "key", "Tab"], check=True)
wait_for(lambda: ("link", outline.links[0]) in focus_events, 10, "Tab to focus the first link")
check(True, f"Tab gives the focus to the link '{outline.links[0]}'")

# Pressing the last contents link brings its section into view and the contents out of it.
target = outline.links[-1]
section = next(o for o in parts if o.getRoleName() == "heading" and o.name == target)
first = parts[0]
check(not showing(section) and showing(first), f"'{target}' is below the view at first")
action = links[target].queryAction()
names = [action.getName(i) for i in range(action.nActions)]
check("Press" in names, "a link offers a press action")
action.doAction(names.index("Press"))
wait_for(lambda: showing(section) and not showing(first), 10, f"the view to move to '{target}'")
check(True, f"pressing the link '{target}' moved the view to its section")

game.kill()
finish("the help page's headings and links, read and followed over AT-SPI")
