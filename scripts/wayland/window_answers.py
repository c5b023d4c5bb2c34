# Checks through AT-SPI that the window under the Wayland compositor answers:
# its frame carries the title, and a number typed into its box is factored
# when Factor is pressed. Argument: the window's process id.
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screen-reader"))
from atspi_tree import HANG_SECONDS, named, window_of_app  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402

TITLE = "Quorbel: A New Factoring Algorithm"


def factor_line(window, seconds=HANG_SECONDS):
    factors = named(window, "Factors")
    end = time.time() + seconds
    text = ""
    while time.time() < end:
        text = Atspi.Text.get_text(factors, 0, -1)
        if re.fullmatch(r"13 \S+ 7", text):
            return None
        time.sleep(0.05)
    return "the Factors box reads %r, not the factors of 91" % text


def main():
    Atspi.set_timeout(HANG_SECONDS * 1000, HANG_SECONDS * 1000)
    window = window_of_app(int(sys.argv[1]))
    if window.get_name() != TITLE:
        return "the window's accessible name is %r" % window.get_name()
    Atspi.EditableText.set_text_contents(named(window, "Number to factor"), "91")
    if not Atspi.Action.do_action(named(window, "Factor"), 0):
        return "the Factor button refused its press action"
    return factor_line(window)


try:
    failure = main()
except (GLib.Error, LookupError) as error:
    failure = "stopped: %s" % error
if failure:
    print("check-wayland: " + failure, file=sys.stderr)
sys.exit(1 if failure else 0)
