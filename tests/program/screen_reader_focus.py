"""Hears the focus events the program sends over AT-SPI from its start on, presses keys in
its window and checks what each brought.

Usage: screen_reader_focus.py READY PROGRAM
Creates the file READY once it listens; then reads "PID WINDOW" of the program from the
file PROGRAM.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The key, then what a screen reader must be told has the focus: a table cell with its
# text, its table and the column header the table gives for it; a table that gains the
# focus comes before its current cell. The account is reconcile.kxf: moving in the bank
# grid moves the register too, to the transactions that match, and that must not be
# announced while the bank grid has the focus.
def cell(text, table, header):
    return ("table cell", text, table, header)


def table(name):
    return ("table", name, None, None)


START_CELL = cell("-60.00", "Register", "Amount")
STEPS = [
    ("Up", [cell("-25.00", "Register", "Amount")]),
    ("Up", [cell("-25.00", "Register", "Amount")]),
    ("Right", [cell("Pharmacy", "Register", "Pay Name")]),
    ("Tab", [table("Bank"), cell("-40.00", "Bank", "Amount")]),
    ("Down", [cell("-25.00", "Bank", "Amount")]),
    ("Right", [cell("PHARMACY", "Bank", "Pay Name")]),
    ("Tab", [table("Register"), cell("Pharmacy", "Register", "Pay Name")]),
    ("Down", [cell("Bookstore", "Register", "Pay Name")]),
]
EVENT_WAIT_SECONDS = 5
QUIET_SECONDS = 0.5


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
    """Focus events are heard from before the program starts, so its first one is heard."""

    def __init__(self, program_file):
        self.program_file = program_file
        self.pid = None
        self.window = None
        self.steps = list(STEPS)
        self.focused = []
        self.failures = []
        self.waiting_since = time.monotonic()

    def focus_changed(self, event):
        if event.detail1 != 1:
            return
        try:
            pid = event.source.get_process_id()
            self.focused.append((time.monotonic(), pid, describe(event.source)))
        except Exception as error:  # the object may be gone already
            self.failures.append(f"unreadable focus event: {error}")

    def heard(self):
        return [description for _, pid, description in self.focused if pid == self.pid]

    def program_started(self):
        """Waits for the program's process id and window, then for its first focus."""
        try:
            with open(self.program_file) as program:
                pid, window = program.read().split()
        except (OSError, ValueError):
            return True
        self.pid, self.window = int(pid), window
        self.waiting_since = time.monotonic()
        GLib.timeout_add(100, self.check_start)
        return False

    def settled(self):
        """None while events may still come; else whether any came."""
        now = time.monotonic()
        times = [at for at, pid, _ in self.focused if pid == self.pid]
        if not times:
            return None if now - self.waiting_since < EVENT_WAIT_SECONDS else False
        return None if now - times[-1] < QUIET_SECONDS else True

    # The register gains the focus as the window shows, perhaps again as it is activated.
    def check_start(self):
        settled = self.settled()
        if settled is None:
            return True
        heard = self.heard()
        wanted = [table("Register"), START_CELL]
        if not heard or heard[-1] != START_CELL or any(h not in wanted for h in heard):
            self.failures.append(f"at start: heard {heard}, wanted {wanted}")
        self.press_next()
        return False

    def press_next(self):
        if not self.steps:
            pyatspi.Registry.stop()
            return
        key = self.steps[0][0]
        self.focused = []
        self.waiting_since = time.monotonic()
        subprocess.run(["xdotool", "key", "--window", self.window, key], check=True)
        GLib.timeout_add(100, self.check_step)

    def check_step(self):
        settled = self.settled()
        if settled is None:
            return True
        key, wanted = self.steps.pop(0)
        heard = self.heard()
        if heard != wanted:
            self.failures.append(f"after {key}: heard {heard}, wanted {wanted}")
        self.press_next()
        return False


def main():
    ready_file, program_file = sys.argv[1], sys.argv[2]
    session = Session(program_file)
    pyatspi.Registry.registerEventListener(session.focus_changed, "object:state-changed:focused")
    GLib.timeout_add(100, session.program_started)
    GLib.idle_add(lambda: open(ready_file, "w").close())
    GLib.timeout_add_seconds(120, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    if session.steps:
        session.failures.append("the keys were not all pressed")
    for failure in session.failures:
        print(failure)
    return 1 if session.failures else 0


if __name__ == "__main__":
    sys.exit(main())
