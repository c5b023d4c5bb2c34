# Finding the window and its controls in the AT-SPI tree, for the scripts
# that drive the window through its accessibility interfaces.
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# How long a wait for what the window, Orca or the bus will bring may last
# before it counts as a hang: far beyond what any step takes on a loaded
# machine, so that only what never comes fails by it. No check bounds how
# soon a thing comes.
HANG_SECONDS = 60


def find(node, test):
    if test(node):
        return node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            found = find(child, test)
            if found is not None:
                return found
    return None


def named(window, name):
    found = find(window, lambda node: node.get_name() == name)
    if found is None:
        raise LookupError("no control named %r: the window does not answer or lacks it" % name)
    return found


def window_of_app(pid, seconds=HANG_SECONDS):
    end = time.time() + seconds
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                return app.get_child_at_index(0)
        time.sleep(0.1)
    raise LookupError("the window did not reach the AT-SPI bus")
