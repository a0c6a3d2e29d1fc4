#!/bin/bash
# The real program as a screen reader meets it: on an X server and a session bus of their
# own, with the accessibility bus running and accessibility switched on the way a screen
# reader switches it on, keys move the register's cursor and the focus events are read
# over AT-SPI.
# Usage: dbus-run-session -- screen_reader_session.sh KEXA FIXTURE PYTHON
set -u
. "$(dirname "$0")/accessible_session.sh" "$@"

"$python" "$(dirname "$0")/screen_reader_focus.py" "$work/listening" "$work/program" \
  >"$work/heard.txt" 2>&1 &
helpers=$!
await test -e "$work/listening" || fail "the screen reader side does not listen: $(cat "$work/heard.txt")"
start_program "$account"
echo "$pid $window" >"$work/program"
wait "$helpers" || fail "what the screen reader hears: $(cat "$work/heard.txt")"
echo PASS
