"""Presses keys in the program's window and checks each focus event it sends over AT-SPI.

Usage: screen_reader_focus.py PID WINDOW
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The key, then the cell a screen reader must be told has the focus: its text, and the
# column header the table gives for it.
STEPS = [
    ("Up", "-100.00", "Amount"),
    ("Up", "-2250.00", "Amount"),
    ("Down", "-100.00", "Amount"),
    ("Right", "Hardware Store", "Pay Name"),
    ("Left", "-100.00", "Amount"),
]
EVENT_WAIT_SECONDS = 5
QUIET_SECONDS = 0.5


def application(pid):
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    sys.exit("the program is not on the accessibility bus")


def describe(cell):
    """What a screen reader learns of a focused object: role, name, table and header."""
    table = cell.parent
    if table is None or table.getRole() != pyatspi.ROLE_TABLE:
        return (cell.getRoleName(), cell.name, None, None)
    table_interface = table.queryTable()
    column = table_interface.getColumnAtIndex(cell.getIndexInParent())
    header = table_interface.getColumnHeader(column)
    return (cell.getRoleName(), cell.name, table.name, header.name if header else None)


class Session:
    def __init__(self, pid, window):
        self.pid = pid
        self.window = window
        self.steps = list(STEPS)
        self.focused = []
        self.failures = []
        self.pressed_at = None

    def focus_changed(self, event):
        if event.detail1 != 1:
            return
        try:
            if event.source.get_process_id() != self.pid:
                return
            self.focused.append((time.monotonic(), describe(event.source)))
        except Exception as error:  # the object may be gone already
            self.failures.append(f"unreadable focus event: {error}")

    def press_next(self):
        if not self.steps:
            pyatspi.Registry.stop()
            return
        key = self.steps[0][0]
        self.focused = []
        self.pressed_at = time.monotonic()
        subprocess.run(["xdotool", "key", "--window", self.window, key], check=True)
        GLib.timeout_add(100, self.check_step)

    def check_step(self):
        now = time.monotonic()
        if not self.focused:
            if now - self.pressed_at < EVENT_WAIT_SECONDS:
                return True
            self.fail_step("no focus event")
            return False
        if now - self.focused[-1][0] < QUIET_SECONDS:
            return True
        key, text, header = self.steps.pop(0)
        heard = [description for _, description in self.focused]
        wanted = ("table cell", text, "Register", header)
        if heard != [wanted]:
            self.failures.append(f"after {key}: heard {heard}, wanted {[wanted]}")
        self.press_next()
        return False

    def fail_step(self, what):
        self.failures.append(f"after {self.steps[0][0]}: {what}")
        pyatspi.Registry.stop()


def main():
    pid, window = int(sys.argv[1]), sys.argv[2]
    application(pid)
    session = Session(pid, window)
    pyatspi.Registry.registerEventListener(session.focus_changed, "object:state-changed:focused")
    GLib.idle_add(lambda: session.press_next() and False)
    pyatspi.Registry.start()
    for failure in session.failures:
        print(failure)
    return 1 if session.failures else 0


if __name__ == "__main__":
    sys.exit(main())
