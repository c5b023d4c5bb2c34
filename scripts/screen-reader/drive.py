# Drives the window through AT-SPI and real key presses while Orca runs, and
# checks what Orca says and that nothing cuts a message box off. Arguments:
# the window's process id, the speech log.
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_tree import HANG_SECONDS, find, named, window_of_app  # noqa: E402

APP_PID = int(sys.argv[1])
SPEECH_LOG = sys.argv[2]
failures = []


def speech_since(mark):
    """Each utterance from the time on: (time, mark, text), the mark "I" for
    one that cuts off what was being said."""
    lines = []
    with open(SPEECH_LOG, encoding="utf-8") as log:
        for line in log:
            stamp, _, rest = line.rstrip("\n").partition(" ")
            flag, _, text = rest.partition(" ")
            if float(stamp) >= mark:
                lines.append((float(stamp), flag, text))
    return lines


# Orca hands the pieces of one presentation (a button's name and role, then
# its description) to the speech server within a millisecond, each marked
# as interrupting; only a later utterance that interrupts cuts one off.
SAME_PRESENTATION = 0.005


def cuts_off(earlier, later):
    return later[1] == "I" and later[0] - earlier[0] > SAME_PRESENTATION


def heard(mark, pattern, seconds=HANG_SECONDS):
    """The first utterance from the time on that matches: (time, mark, text)."""
    end = time.time() + seconds
    while time.time() < end:
        for said in speech_since(mark):
            if re.search(pattern, said[2]):
                return said
        time.sleep(0.05)
    return None


def texts_since(mark):
    return [text for _, _, text in speech_since(mark)]


def wait_for_speech(mark, pattern, seconds=HANG_SECONDS):
    end = time.time() + seconds
    while time.time() < end:
        for stamp, _, text in speech_since(mark):
            if re.search(pattern, text):
                return stamp, text
        time.sleep(0.05)
    return None


def expect_speech(what, mark, pattern):
    heard = wait_for_speech(mark, pattern)
    if heard is None:
        failures.append("%s: no speech matching %r; heard %r" % (what, pattern, texts_since(mark)))
    return heard


def expect_no_speech(what, mark, pattern, seconds):
    """Nothing matching is said in the time: a window for what must not come,
    never a bound on how soon a thing comes."""
    time.sleep(seconds)
    heard = [text for text in texts_since(mark) if re.search(pattern, text)]
    if heard:
        failures.append("%s: heard %r" % (what, heard))


def press(keys):
    """Real key presses, as a keyboard sends them: "ctrl+Right" holds Ctrl
    down while Right goes down and up."""
    subprocess.run(["xdotool", "key", "--delay", "60", keys], check=True)


def press_and_hear(keys, what, pattern):
    """Presses the keys and expects Orca to say what matches after them."""
    mark = time.time()
    press(keys)
    return expect_speech(what, mark, pattern)


def said_on_focus(control):
    """What Orca may say last as the control gets the focus: its
    description, or a text box's text, or a button's name and role. Orca
    leaves the description out when the box's caret speaks first."""
    said = []
    description = control.get_description().strip()
    if description:
        said.append(description)
    if control.get_role() == Atspi.Role.PUSH_BUTTON:
        said.append(control.get_name() + " push button")
    else:
        said.append(Atspi.Text.get_text(control, 0, -1).strip() or control.get_name())
    return said


def expect_focus_speech(what, mark, control):
    """Waits until Orca has said what it says of the control's focus, so
    that little of it comes after the next mark."""
    said = "|".join(re.escape(text) for text in said_on_focus(control))
    return expect_speech(what, mark, r"(^|\s)(%s)\.?$" % said)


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


def enter_number(window, text):
    """Types the text into the number box and gives it the focus. Orca says
    nothing of that focus at times (after the report list, or a box whose
    text was set from outside), so only the focus itself is waited for."""
    number = named(window, "Number to factor")
    Atspi.EditableText.set_text_contents(number, text)
    focus("Number to factor", window, spoken=False)
    time.sleep(0.3)  # lets what Orca says of the focus come before the next mark
    return number


def message_box_not_cut_off(window, text):
    """Enter on a number that gives a message box: the box is read, and no
    utterance cuts it off while it is up, past the time at which a running
    search would tell its Esc hint."""
    enter_number(window, text)
    mark = time.time()
    press("Return")
    alert = expect_speech("message box for %r" % text, mark, r"alert")
    if alert is None:
        return
    time.sleep(2.5)
    cutting = [(stamp, said) for stamp, flag, said in speech_since(alert[0] + 0.001) if flag == "I"]
    if cutting:
        failures.append("message box for %r cut off %.2f s after it by %r"
                        % (text, cutting[0][0] - alert[0], cutting[0][1]))
    mark = time.time()
    press("Return")  # OK
    expect_speech("focus back after the message box", mark, r"push button")


def focus_then_result(what, keys, focus_pattern, result_pattern):
    """Presses the keys: Orca says the control the focus moves to, then the
    result, and nothing cuts either off while the result is said."""
    mark = time.time()
    press(keys)
    moved = heard(mark, focus_pattern)
    result = heard(mark, result_pattern)
    if moved is None or result is None:
        failures.append("%s: not the focus %r and the result %r; heard %r"
                        % (what, focus_pattern, result_pattern, texts_since(mark)))
        return None
    time.sleep(1)
    later = [said for said in speech_since(moved[0]) if said[0] <= result[0] + 1]
    cutting = [said for said in later if said is not moved and said is not result and cuts_off(moved, said)]
    if result[0] < moved[0] or cuts_off(moved, result) or cutting:
        failures.append("%s: the focus and the result not both heard whole, in order: %r" % (what, later))
    return result


def live_box_does_not_flood(window):
    """From a live box with the focus during a walked search: at most one
    utterance a second, the search's notice heard whole, and where-am-I
    reads the box."""
    enter_number(window, "750000000000665000000000143")
    focus("Candidate root", window)
    mark = time.time()
    press("Return")
    notice = expect_speech("Esc hint from a live box", mark, r"Press Esc to stop")
    time.sleep(6)
    said = [s for s in speech_since(mark) if s[1] != "C"]
    values = [s for s in said if re.fullmatch(r"\d+\.?", s[2])]
    print("check-screen-reader: %d values in %.1f s from the focused live box" % (len(values), time.time() - mark))
    gaps = [b[0] - a[0] for a, b in zip(values, values[1:])]
    if not values or any(gap < 1 for gap in gaps):
        failures.append("live box: values closer than a second apart: %r" % values)
    if notice is not None:
        after = [s for s in said if s[0] > notice[0]]
        if after and cuts_off(notice, after[0]) and after[0][0] - notice[0] < 1.5:
            failures.append("live box: the notice cut off %.2f s in by %r" % (after[0][0] - notice[0], after[0][2]))
    press_and_hear("KP_Enter", "where-am-I in a live box", r"Candidate root")
    press_and_hear("Escape", "Esc from a live box", r"Search stopped after \d+ perfect square sums")


def answers(what, box):
    """The window answers a question: it has not hung (the bus's timeout
    is the hang guard)."""
    try:
        Atspi.Text.get_character_count(box)
        box.get_name()
    except GLib.Error as error:
        failures.append("%s: the window did not answer: %s" % (what, error.message))
        return


def move_by_word(window, names):
    for name in names:
        box = focus(name, window)
        text = Atspi.Text.get_text(box, 0, -1)
        # A word move to the end of the text is read as "blank" at times, and
        # under load Orca can take the move for a character's and read the
        # character reached.
        reached = r"\d|^blank\.?$|^[%s]$" % re.escape("".join(set(text) - set(" \t")))
        # From the start, so that Ctrl+Right has a word to move over.
        press("Home")
        time.sleep(0.3)
        # Ctrl+Left last: it closes the panel and takes the focus from a box in it.
        for arrow in ("Right", "Left"):
            what = "Ctrl+%s in %s" % (arrow, name)
            mark = time.time()
            press("ctrl+" + arrow)
            if text.strip():
                expect_speech(what, mark, reached)
            answers(what, box)


def main():
    Atspi.set_timeout(HANG_SECONDS * 1000, HANG_SECONDS * 1000)
    mark = time.time()
    window = window_of_app(APP_PID)
    # The window manager gives the new window the focus.
    focused = expect_speech("window activated", mark, r"Number to factor")
    if focused is None:
        return
    hint = expect_speech("hint at start-up", mark, r"For advanced Settings: Press Control plus Right arrow")
    title = wait_for_speech(mark, r"Quorbel: A New Factoring Algorithm")
    start_up = [said for said in speech_since(mark) if hint is not None and said[0] <= hint[0]]
    cutting = [text for _, flag, text in start_up if flag == "I" and text != "Screen reader on."]
    if title is None or hint is None or not title[0] <= focused[0] <= hint[0] or cutting:
        failures.append("start-up: not the title, the focus, then the hint, none cut off: %r" % start_up)

    number = enter_number(window, "91")
    mark = time.time()
    press("Tab")
    expect_focus_speech("Tab to New number", mark, named(window, "New number"))
    mark = time.time()
    press("shift+Tab")
    expect_speech("91 read whole on focus", mark, r"(^|\D)91(\D|$)")
    expect_focus_speech("the number box's focus", mark, number)

    for text, said in (("91", r"Factors 13 \S+ 7"), ("1209", r"Factors 93 \* 13\. Some factors are nonprimes"),
                       ("144", r"Perfect Square: 12 \S+ 12\. To factor the root, press Tab to reach Factor"),
                       ("abc", r"Not a whole number: abc"), ("x" * 200, r"Not a whole number: x{60}\u2026\.?$"),
                       ("", r"The number box is empty")):
        enter_number(window, text)
        focus_then_result("Enter on %r" % text[:20], "Return", r"New number push button", said)

    # The factor test by keyboard: the factor box's menu, then its item.
    enter_number(window, "1209")
    press_and_hear("Return", "the menu told with the nonprime", r"Shift plus F10")
    factors = focus("Factors", window)
    Atspi.Text.set_caret_offset(factors, 0)
    while Atspi.Text.get_caret_offset(factors) != 0:
        time.sleep(0.05)
    # The menu's first item is heard, not the window's name as if the menu
    # had closed; closing it reads the box again.
    menu_opened = press_and_hear("Menu", "the Menu key in the factor box", r"Factor 93")
    if menu_opened is not None:
        expect_no_speech("the menu open", menu_opened[0] + 0.001, r"Quorbel: A New Factoring Algorithm", 1.5)
    press_and_hear("Escape", "Esc from the factor box's menu", r"Factors text")
    press_and_hear("shift+F10", "Shift+F10 in the factor box", r"Factor 93")
    press_and_hear("Return", "the menu's factor test", r"Factors of 93: (31 \S+ 3|3 \S+ 31)")
    # The test of 93 ended on a prime and left its flag set.
    enter_number(window, "1001")
    focus_then_result("Enter after a factor test", "Return", r"New number push button",
                      r"Factors 7 \S+ 143\. .*Stopped at the first divisor")

    for text in ("1234567890123456789012345678", "-15", "1.6e28"):
        message_box_not_cut_off(window, text)

    focus("New number", window)
    focus_then_result("New #", "space", r"Factor push button", r"New number \d+\.?$")
    focus("New number", window)
    press_and_hear("shift+space", "Shift+New #", r"New number \d*[02468]\.?$")
    enter_number(window, "91")
    press_and_hear("ctrl+Return", "Ctrl+Enter", r"New number \d+\. \S")

    enter_number(window, "91")
    press_and_hear("Return", "factors of 91", r"Factors 13 \S+ 7")
    first_row = " ".join(find(named(window, "Report"),
                              lambda node: node.get_role() == Atspi.Role.LIST_ITEM).get_name().split())
    focus("Factor", window)
    mark = time.time()
    press("Tab")
    expect_speech("report row on focus", mark, re.escape(first_row))
    press_and_hear("ctrl+c", "Ctrl+C with nothing selected", r"Nothing selected to copy")
    press("ctrl+a")
    press_and_hear("ctrl+c", "Ctrl+A, Ctrl+C", r"Copied \d+ lines")

    # The panel is told as it opens and closes, not at every word move.
    number = enter_number(window, "12 34 56")
    for keys, said in (("ctrl+Right", r"To close advanced settings: Press Control plus Left arrow"),
                       ("ctrl+Right", None), ("ctrl+Left", r"Advanced settings closed"), ("ctrl+Left", None)):
        mark = time.time()
        press(keys)
        if said is None:
            expect_no_speech("%s with the panel as it was" % keys, mark, r"advanced settings", 1)
        else:
            expect_speech(keys, mark, said)

    # Choosing the mode by arrow moves the focus to the centre box; the choice is said with it.
    press("ctrl+Right")
    focus("Start factor times the square root of N", window, spoken=False)
    time.sleep(0.3)  # lets what Orca says of the focus come before the next mark
    focus_then_result("Down on the mode", "Down", r"Sum squares starting with", r"Percentage of N chosen")
    focus("Start factor as a percentage of N", window, spoken=False)
    time.sleep(0.3)
    focus_then_result("Up on the mode", "Up", r"Sum squares starting with", r"Times the square root of N chosen")
    # Ctrl+Left closes the panel around the focus: the focus goes where it can be seen.
    focus("Search start factor", window)
    focus_then_result("Ctrl+Left in the centre box", "ctrl+Left", r"Number to factor", r"Advanced settings closed")
    if not has_focus(named(window, "Number to factor")):
        failures.append("Ctrl+Left in the centre box: the focus did not go to the number box")
    mark = time.time()
    Atspi.Component.grab_focus(named(window, "Search start factor"))
    expect_speech("a closed panel's control on focus", mark, r"In the closed advanced settings\. Press Control plus Right")

    press_and_hear("alt+u", "live display on", r"Live display on\. Alt plus S turns it off")
    live_box_does_not_flood(window)
    press_and_hear("alt+s", "live display off", r"Live display off\. Alt plus U turns it on")
    press_and_hear("alt+u", "live display on again", r"Live display on")
    enter_number(window, "750000000000665000000000143")
    mark = time.time()
    press("Return")
    # A second into the walked search the window announces its Esc hint:
    # by then the live boxes have changed at every event turn.
    expect_speech("Esc hint during the walked search", mark, r"Press Esc to stop")
    mark = time.time()
    press("Escape")
    heard = wait_for_speech(mark, r".")
    if heard is None:
        failures.append("no speech after Esc; heard %r" % texts_since(mark - 2))
    else:
        print("check-screen-reader: Orca spoke %.2f s after Esc: %s" % (heard[0] - mark, heard[1]))
    expect_speech("Esc", mark, r"Search stopped after \d+ perfect square sums")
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
