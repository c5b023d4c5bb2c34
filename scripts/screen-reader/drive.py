# Drives the window through AT-SPI and the keyboard while Orca runs, and
# checks what Orca says. Arguments: the window's process id, the speech log.
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_tree import HANG_SECONDS, find, named, window_of_app  # noqa: E402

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


def wait_for_speech(mark, pattern, seconds=HANG_SECONDS):
    end = time.time() + seconds
    while time.time() < end:
        for stamp, text in speech_since(mark):
            if re.search(pattern, text):
                return stamp, text
        time.sleep(0.05)
    return None


def expect_speech(what, mark, pattern):
    heard = wait_for_speech(mark, pattern)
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


def answers(what, box):
    """The window answers a question: it has not hung (the bus's timeout
    is the hang guard)."""
    try:
        Atspi.Text.get_character_count(box)
        box.get_name()
    except GLib.Error as error:
        failures.append("%s: the window did not answer: %s" % (what, error.message))


def last_said_on_focus(control):
    """What Orca says last as the control gets the focus: its description,
    else a text box's text, else its name."""
    description = control.get_description().strip()
    if description:
        return description
    if control.get_role() == Atspi.Role.PUSH_BUTTON:
        return control.get_name() + " push button"
    return Atspi.Text.get_text(control, 0, -1)


def expect_focus_speech(what, mark, control):
    """Waits until Orca has said all it says of the control's focus, so
    that nothing of it comes after the next mark."""
    return expect_speech(what, mark, r"(^|\s)%s\.?$" % re.escape(last_said_on_focus(control)))


def has_focus(control):
    return control.get_state_set().contains(Atspi.StateType.FOCUSED)


def focus(name, window, spoken=True):
    """Gives the control the focus and waits until it has it and, when
    spoken, until Orca has said all it says of it. A control that has the
    focus already is left as it is: Orca says nothing of it."""
    control = named(window, name)
    if has_focus(control):
        return control
    mark = time.time()
    Atspi.Component.grab_focus(control)
    end = time.time() + HANG_SECONDS
    while not has_focus(control) and time.time() < end:
        time.sleep(0.05)
    if not has_focus(control):
        failures.append("focus on %s: the control did not get the focus" % name)
    elif spoken:
        expect_focus_speech("focus on " + name, mark, control)
    return control


def move_by_word(window, names):
    # Every box holds text by now, so Orca reads a word at each move.
    for name in names:
        box = focus(name, window)
        for arrow in ("Left", "Right"):
            what = "Ctrl+%s in %s" % (arrow, name)
            mark = time.time()
            press_with_ctrl_locked(arrow)
            expect_speech(what, mark, r"\d")
            answers(what, box)


def main():
    Atspi.set_timeout(HANG_SECONDS * 1000, HANG_SECONDS * 1000)
    window = window_of_app(APP_PID)
    # No window manager runs: a click on the window gives it the keyboard.
    frame = window.get_extents(Atspi.CoordType.SCREEN)
    mark = time.time()
    Atspi.generate_mouse_event(frame.x + 5, frame.y + frame.height - 5, "b1c")
    if expect_speech("window activated", mark, r"Number to factor") is None:
        return
    expect_speech("hint at start-up", mark, r"For advanced Settings")

    number = named(window, "Number to factor")
    Atspi.EditableText.set_text_contents(number, "91")
    mark = time.time()
    press("Tab")
    expect_focus_speech("Tab to New number", mark, named(window, "New number"))
    mark = time.time()
    press("Shift", "Tab")
    expect_speech("91 read whole on focus", mark, r"(^|\D)91(\D|$)")
    expect_focus_speech("the number box's focus", mark, number)

    focus("Number to factor", window)
    mark = time.time()
    press("Return")
    expect_speech("factor line after Enter", mark, r"13 \S+ 7")

    first_row = " ".join(find(named(window, "Report"),
                              lambda node: node.get_role() == Atspi.Role.LIST_ITEM).get_name().split())
    focus("Factor", window)
    mark = time.time()
    press("Tab")
    expect_speech("report row on focus", mark, re.escape(first_row))

    mark = time.time()
    press("Alt", "u")
    expect_speech("live display on", mark, r"Stop")
    Atspi.EditableText.set_text_contents(number, "750000000000665000000000143")
    # From the report list Orca says nothing of this focus; what the run
    # brings next is no focus speech.
    focus("Number to factor", window, spoken=False)
    mark = time.time()
    press("Return")
    # A second into the walked search the window announces its Esc hint:
    # by then the live boxes have changed at every event turn.
    expect_speech("Esc hint during the walked search", mark, r"Press Esc to stop")
    mark = time.time()
    press("Escape")
    heard = wait_for_speech(mark, r".")
    if heard is None:
        failures.append("no speech after Esc; heard %r" % speech_since(mark - 2))
    else:
        print("check-screen-reader: Orca spoke %.2f s after Esc: %s" % (heard[0] - mark, heard[1]))
    answers("after the walked search", number)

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
