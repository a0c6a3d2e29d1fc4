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
account=$work/checking.kxf
copy_account "$fixture" "$account"

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null || fail "no accessibility bus"

start_program "$account"
await grep -qxF "speak register" "$KEXA_TRACE" || fail "the register grid was not named"
"$python" "$(dirname "$0")/screen_reader_focus.py" "$pid" "$window" || fail "what the screen reader hears"
echo PASS
