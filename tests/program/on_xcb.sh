#!/bin/bash
# Runs a Qt test program on the X server under a window manager, on the xcb platform, as
# a desktop would show it.
# Usage: on_xcb.sh PROGRAM [ARGUMENTS...]
set -u
. "$(dirname "$0")/window_manager.sh"
log=$(mktemp)
if ! start_window_manager "$log"; then
  echo "FAIL: the window manager did not start: $(cat "$log")"
  exit 1
fi
# A window mapped in openbox's first moments is never shown: let its start-up end.
sleep 1
QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$window_manager"
rm -f "$log"
exit $status
