# What the AT-SPI test scripts share: starting the real program, pumping the accessibility bus,
# waiting for what it should show, and the tally of checks. A script that has more to print
# before it gives up on a wait sets `diagnose`.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
game = None
diagnose = None


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def start(path):
    global game
    game = subprocess.Popen([path])
    return game


def pump(seconds):
    end = time.monotonic() + seconds
    ctx = GLib.MainContext.default()
    while time.monotonic() < end:
        if not ctx.iteration(False):
            time.sleep(0.01)


def wait_for(pred, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        got = pred()
        if got:
            return got
    check(False, "timed out waiting for " + what)
    give_up()


def give_up():
    if diagnose:
        diagnose()
    game.kill()
    sys.exit(1)


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "crustopolis":
            return a
    return None


def window(name):
    """The program's showing top-level window of that name, or None."""
    a = app()
    if a is None:
        return None
    for w in a:
        if w is not None and w.name == name and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def finish(what):
    if failures:
        print("FAILED: " + "; ".join(failures))
        sys.exit(1)
    print("PASS: " + what)
