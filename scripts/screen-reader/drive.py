# Drives the window through AT-SPI and the keyboard while Orca runs, and
# checks what Orca says. Arguments: the window's process id, the speech log.
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_tree import find, named, window_of_app  # noqa: E402

APP_PID = int(sys.argv[1])
SPEECH_LOG = sys.argv[2]
# Key codes of the X server's default keymap.
KEYS = {"Tab": 23, "Return": 36, "Escape": 9, "Left": 113, "Right": 114, "Down": 116,
        "Control": 37, "Shift": 50, "Alt": 64, "u": 30}
failures = []


def speech_since(mark):
    lines = []
    with open(SPEECH_LOG, encoding="utf-8") as log:
        for line in log:
            stamp, _, text = line.rstrip("\n").partition(" ")
            if float(stamp) >= mark:
                lines.append((float(stamp), text))
    return lines


def wait_for_speech(mark, pattern, seconds):
    end = time.time() + seconds
    while time.time() < end:
        for stamp, text in speech_since(mark):
            if re.search(pattern, text):
                return stamp, text
        time.sleep(0.05)
    return None


def expect_speech(what, mark, pattern, seconds=3):
    heard = wait_for_speech(mark, pattern, seconds)
    if heard is None:
        failures.append("%s: no speech matching %r; heard %r"
                        % (what, pattern, [text for _, text in speech_since(mark)]))
    return heard


CONTROL_MASK = 1 << 2


def press_with_ctrl_locked(name):
    Atspi.generate_keyboard_event(CONTROL_MASK, None, Atspi.KeySynthType.LOCKMODIFIERS)
    press(name)
    Atspi.generate_keyboard_event(CONTROL_MASK, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def press(*names):
    for name in names[:-1]:
        Atspi.generate_keyboard_event(KEYS[name], None, Atspi.KeySynthType.PRESS)
    Atspi.generate_keyboard_event(KEYS[names[-1]], None, Atspi.KeySynthType.PRESSRELEASE)
    for name in reversed(names[:-1]):
        Atspi.generate_keyboard_event(KEYS[name], None, Atspi.KeySynthType.RELEASE)


def answers_within(what, box, seconds=2):
    """The window answers a question within the time: it has not hung."""
    start = time.time()
    try:
        Atspi.Text.get_character_count(box)
        box.get_name()
    except GLib.Error as error:
        failures.append("%s: the window did not answer: %s" % (what, error.message))
        return
    if time.time() - start > seconds:
        failures.append("%s: the window took %.1f s to answer" % (what, time.time() - start))


def move_by_word(window, names):
    for name in names:
        box = named(window, name)
        Atspi.Component.grab_focus(box)
        time.sleep(0.3)
        has_text = Atspi.Text.get_character_count(box) > 0
        for arrow in ("Left", "Right"):
            what = "Ctrl+%s in %s" % (arrow, name)
            mark = time.time()
            press_with_ctrl_locked(arrow)
            if has_text:
                expect_speech(what, mark, r"\d", 2)
            else:
                time.sleep(0.3)
            answers_within(what, box)


def main():
    Atspi.set_timeout(2000, 5000)
    window = window_of_app(APP_PID)
    # No window manager runs: a click on the window gives it the keyboard.
    frame = window.get_extents(Atspi.CoordType.SCREEN)
    mark = time.time()
    Atspi.generate_mouse_event(frame.x + 5, frame.y + frame.height - 5, "b1c")
    if expect_speech("window activated", mark, r"Number to factor", 10) is None:
        return
    expect_speech("hint at start-up", mark, r"For advanced Settings")

    number = named(window, "Number to factor")
    Atspi.EditableText.set_text_contents(number, "91")
    press("Tab")
    time.sleep(0.3)
    mark = time.time()
    press("Shift", "Tab")
    expect_speech("91 read whole on focus", mark, r"(^|\D)91(\D|$)")

    Atspi.Component.grab_focus(number)
    time.sleep(0.3)
    mark = time.time()
    press("Return")
    expect_speech("factor line after Enter", mark, r"13 \S+ 7")

    first_row = " ".join(find(named(window, "Report"),
                              lambda node: node.get_role() == Atspi.Role.LIST_ITEM).get_name().split())
    Atspi.Component.grab_focus(named(window, "Factor"))
    time.sleep(0.3)
    mark = time.time()
    press("Tab")
    expect_speech("report row on focus", mark, re.escape(first_row))

    press("Alt", "u")
    Atspi.EditableText.set_text_contents(number, "750000000000665000000000143")
    Atspi.Component.grab_focus(number)
    time.sleep(0.3)
    press("Return")
    time.sleep(2)
    mark = time.time()
    press("Escape")
    heard = wait_for_speech(mark, r".", 2)
    if heard is None:
        failures.append("no speech within 2 s of Esc; heard %r" % speech_since(mark - 2))
    else:
        print("check-screen-reader: Orca spoke %.2f s after Esc: %s" % (heard[0] - mark, heard[1]))
    answers_within("after the walked search", number)

    # Orca asks for the word at the caret, the end of the text included.
    Atspi.EditableText.set_text_contents(named(window, "Factors"), "13 * 7")
    move_by_word(window, ["Number to factor", "Factors", "Search start factor",
                          "Difference from N", "Candidate root", "Candidate square"])


try:
    main()
except (GLib.Error, LookupError) as error:
    failures.append("stopped: %s" % error)
for failure in failures:
    print("check-screen-reader: " + failure, file=sys.stderr)
sys.exit(1 if failures else 0)
