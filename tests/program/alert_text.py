"""Prints the text of the message box a program shows, read over AT-SPI.

Usage: alert_text.py PID
Exits with 1 when the program shows none.
"""

import sys

import pyatspi


def alerts(node):
    if node.getRole() == pyatspi.ROLE_ALERT:
        yield node
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from alerts(child)


def labels(node):
    if node.getRole() == pyatspi.ROLE_LABEL and node.name:
        yield node.name
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from labels(child)


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.get_process_id() != pid:
            continue
        for alert in alerts(app):
            print("\n".join(labels(alert)))
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
