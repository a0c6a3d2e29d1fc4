#!/bin/bash
# The real program beside a screen reader: on a session bus of its own with the desktop's
# screen-reader flag set, and speech-dispatcher played by a stand-in. Self-voicing "off if
# a screen reader runs" leaves the register silent, and the texts asked for go to the
# screen reader at text priority; Ctrl+F12 turns self-voicing on, and the engine speaks again.
# Usage: dbus-run-session -- reader_speech_session.sh KEXA FIXTURE PYTHON
set -u
. "$(dirname "$0")/accessible_session.sh" "$@"
messages=$work/messages.txt
export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
  variant:boolean:true >/dev/null || fail "no accessibility bus"
"$python" "$(dirname "$0")/fake_speechd.py" "${SPEECHD_ADDRESS#unix_socket:}" "$messages" &
helpers=$!
await test -S "${SPEECHD_ADDRESS#unix_socket:}" || fail "the speech-dispatcher stand-in did not start"

# Nothing but status lines and sounds may follow the last mark for a second.
silent_since_mark() {
  sleep 1
  sed -n "/^== $step /,\$p" "$KEXA_TRACE" | tail -n +2 | grep -v '^\(status\|sound\) ' && fail "$1"
  return 0
}
# The screen reader was given this text.
told() {
  await grep -qxF "TEXT|$1" "$messages" || fail "the screen reader was not told \"$1\": $(cat "$messages")"
}

start_program "$account"
mark Up
xdotool key --window "$window" Up
silent_since_mark "the register spoke beside the screen reader"
press F12 "reader cleared balance is 3444.75"
told "cleared balance is 3444.75"
press ctrl+F12 "speak voice on"
press Up "speak -2250.00 Car Dealer"
press ctrl+F12 "reader voice off"
told "voice off"
mark Down
xdotool key --window "$window" Down
silent_since_mark "the register spoke with self-voicing off"
grep -q "^TEXT|voice on$" "$messages" && fail "the engine's text went to the screen reader"
echo PASS
