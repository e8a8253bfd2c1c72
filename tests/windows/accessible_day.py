#!/usr/bin/python3
# Plays one day of the real program by key presses alone and checks what assistive technology
# gets: the tree of names and roles, the announcements of a new order and a delivery, and how
# many events a clock tick sends. Run by accessible_day.sh inside its own display and buses.
import re
import subprocess
import sys
import time

import pyatspi

from atspi_session import check, finish, give_up, pump, wait_for, window
import atspi_session

game_path = sys.argv[1]
events = []  # (seconds, type, role, name, detail1)


def on_event(e):
    try:
        if e.host_application is None or e.host_application.name != "crustopolis":
            return
        events.append((time.monotonic(), e.type, e.source.getRoleName(), e.source.name or "", e.detail1))
    except Exception:  # the source may be gone already
        pass


def recent_events():
    print("\n".join(f"  {t:.1f} {ty} [{r}] {n!r} {d}" for t, ty, r, n, d in events[-40:]))


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def announcements():
    return [n for _, ty, r, n, d in events if ty.startswith("object:state-changed:showing") and r == "notification" and d == 1]


def focused_names():
    return [n for _, ty, r, n, d in events if ty.startswith("object:state-changed:focused") and d == 1]


def tab_to(pattern, limit=14):
    """Tab until the focus reaches an object whose name matches."""
    for _ in range(limit):
        pump(0.3)  # the focus may still be settling (a hidden button passes it on)
        if focused_names() and re.search(pattern, focused_names()[-1]):
            return
        before = len(focused_names())
        key("Tab")
        wait_for(lambda: len(focused_names()) > before, 10, "focus to move on Tab")
    check(False, f"Tab reaches {pattern}")
    give_up()


def tree(obj, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, obj.getRoleName(), obj.name or ""))
    for child in obj:
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            tree(child, depth + 1, out)
    return out


for t in ["object:state-changed:showing", "object:state-changed:focused", "object:property-change:accessible-name",
          "object:text-changed", "object:property-change:accessible-value", "object:children-changed",
          "object:state-changed", "object:visible-data-changed"]:
    pyatspi.Registry.registerEventListener(on_event, t)

atspi_session.diagnose = recent_events
game = atspi_session.start(game_path)
about = wait_for(lambda: window("About Crustopolis"), 30, "the About window on the accessibility bus")
check(about.getRoleName() == "dialog", "the About window is a dialog named 'About Crustopolis'")
about_texts = [n for _, r, n in tree(about)]
check(any("free from Brightwick" in n for n in about_texts), "the about text is exposed")
check(not any(r == "image" for _, r, _ in tree(about)), "the logo stays out of the reading order")

key("Return")
main = wait_for(lambda: window("Crustopolis"), 20, "the main window")
check(main.getRoleName() == "frame", "the main window is a frame named 'Crustopolis'")
check(not announcements(), "showing the main window announces nothing")

key("alt+s")
wait_for(lambda: any(a.startswith("New order:") for a in announcements()), 40, "a new order to be announced")
check(True, "announced: " + [a for a in announcements() if a.startswith("New order:")][0])

# Bake eight with the arrow keys: the oven's count comes just after the board.
tab_to(r"^Pizzas to bake")
key(*["Up"] * 8)
tab_to(r"^Bake$")
key("space")
wait_for(lambda: any(a.startswith("The pizzas are baked") for a in announcements()), 45, "the oven to finish")

# Events per clock tick while the day only ticks: the clock's name changes once a minute.
def clock_changes():
    return [t for t, ty, r, n, d in events if ty.endswith("accessible-name") and n.startswith("Time ")]
start, first = len(events), len(clock_changes())
wait_for(lambda: len(clock_changes()) >= first + 4, 20, "four clock ticks")
ticks = len(clock_changes()) - first
per_tick = (len(events) - start) / ticks
print(f"     {len(events) - start} events in {ticks} clock ticks ({per_tick:.1f} a tick)")
check(per_tick <= 4, "a clock tick sends at most a few events")

tab_to(r"^Load Car$")
key("space")
tab_to(r"^\d+, \d+: ")
key("n")
wait_for(lambda: re.search(r"^\d+, \d+: order, \d pizzas?, phoned \d+:\d\d$", focused_names()[-1]), 10,
         "the cursor on the first order, read briefly")
target = focused_names()[-1]
check(True, "map cursor on: " + target)
key("Return")
wait_for(lambda: any(a.startswith("Delivered") for a in announcements()), 40, "the delivery")
check(True, "announced: " + [a for a in announcements() if a.startswith("Delivered")][0])
pump(1)
check(re.match(r"\d+, \d+: ", focused_names()[-1]), "the focus stays on the map when the order leaves the board")

# The main window's tree: every figure with its caption, the map's block, the board.
nodes = tree(main)
names = [(r, n) for _, r, n in nodes]
for role, pattern in [("label", r"^Time \d+:\d\d$"), ("label", r"^Sales \$\d+"), ("label", r"^Pizzas ready \d+$"),
                      ("label", r"^Pizzas in car \d+$"), ("panel", r"^City map$"), ("list", r"^Order board$"),
                      ("list item", r"^\d+, \d+: "), ("label", r"^Car at \("),
                      ("table column header", r"^Order board columns")]:
    check(any(r == role and re.search(pattern, n) for r, n in names), f"tree holds a {role} named /{pattern}/")
check(not any(r in ("image", "filler") for r, n in names), "no pictures, lines or fillers in the reading order")
check(not any(r == "label" and n.startswith("Pizzas to bake") for r, n in names),
      "the oven's count is read once, as its arrows' value, not again as a label")

key("alt+s")  # Stop
results = wait_for(lambda: window("Sales Results"), 20, "the results window")
check(results.getRoleName() == "dialog", "the results window is a dialog")
figures = [n for _, r, n in tree(results)]
print("     results read: " + " | ".join(figures))
check(any(re.search(r"On-Time Deliveries: \$[1-9]", n) or re.search(r"Late Deliveries: \$[1-9]", n) for n in figures),
      "the results show the delivery, read with its caption")
check(all(r == "list item" for _, r, n in tree(results) if re.search(r": -?\$", n)),
      "each result is a row of its own, read without a role")
check(figures.index("Sales") < figures.index("Costs") and any(n.startswith("Total Sales") for n in figures[figures.index("Sales"):figures.index("Costs")]),
      "the sales column is read before the costs column")
check(any(a == "The day is over" for a in announcements()), "the day's end is announced")
key("Return")
wait_for(lambda: window("Sales Results") is None, 10, "the results window to close")
# With no window manager to hand the keyboard back, give it to the main window ourselves.
for wid in subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Crustopolis$"],
                          capture_output=True, text=True).stdout.split():
    subprocess.run(["xdotool", "windowfocus", wid], capture_output=True)
pump(0.5)
key("alt+e")
try:
    game.wait(15)
except subprocess.TimeoutExpired:
    check(False, "Exit ends the program")
    game.kill()

print("announcements: " + " / ".join(announcements()))
finish("a keyboard-only day, read and announced over AT-SPI")
