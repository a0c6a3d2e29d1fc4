#!/bin/bash
# The real program as a screen reader meets it: on an X server and a session bus of their
# own, with the accessibility bus running and accessibility switched on the way a screen
# reader switches it on, keys move the register's cursor and the focus events are read
# over AT-SPI.
# Usage: dbus-run-session -- screen_reader_session.sh KEXA FIXTURE PYTHON
set -u
kexa=$1
fixture=$2
python=$3
. "$(dirname "$0")/session.sh"
account=$work/reconcile.kxf
copy_account "$fixture" "$account"

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null || fail "no accessibility bus"

"$python" "$(dirname "$0")/screen_reader_focus.py" "$work/listening" "$work/program" \
  >"$work/heard.txt" 2>&1 &
helpers=$!
await test -e "$work/listening" || fail "the screen reader side does not listen: $(cat "$work/heard.txt")"
start_program "$account"
echo "$pid $window" >"$work/program"
wait "$helpers" || fail "what the screen reader hears: $(cat "$work/heard.txt")"
echo PASS
